// The new values of the general changes checked before the question: numbers that convert
// and fit the fields they are written into.
#include <optional>
#include <string>

#include "platform/numbers.h"
#include "platform/utf8.h"
#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/generella_andringar/nya_varden.h"
#include "ui/main_window/main_window.h"

namespace generella {

namespace {

// The most characters a new number may take, counted as UTF-8 characters, as in the message "högst
// 7 tecken."
constexpr int kTalTecken = 7;
// Under the frame method the new infiltration value is held to 5 characters rather than 7.
constexpr int kFoDTecken = 5;

// The column names for the messages, indexed by building-part column; the loop below reads them
// from the U-value on.
const char* const kKolumnNamn[byggdel_grid::kKolumner] = {
    "namn", "U-värde", "bredd", "höjd/längd", "innetemperatur", "utetemperatur", "påslag"};

// For example, Fel("Ny utetemperatur", "x", "är inget heltal.") gives "Ny utetemperatur: 'x' är
// inget heltal." followed by a line break and "Inga ändringar görs".
std::string Fel(const std::string& vad, const std::string& text, const std::string& varfor) {
  return vad + ": '" + text + "' " + varfor + "\rInga ändringar görs";
}

std::string RymsInte(int tecken) {
  return "får inte plats, högst " + std::to_string(tecken) + " tecken.";
}

// An empty text changes nothing, so it has no error. The number check comes before the length
// check, so "abcdefghij" is reported as no number, not as too long. "12,345678" converts but has 9
// characters, so with 7 allowed it is refused.
std::optional<std::string> Tal(const std::string& vad, const std::string& text, int tecken,
                               bool heltal, char sep) {
  if (text.empty()) return std::nullopt;
  const bool giltigt = heltal ? falt::ArHeltal(text) : falt::ArDecimaltal(text, sep);
  if (!giltigt) return Fel(vad, text, heltal ? "är inget heltal." : "är inget tal.");
  if (plat::Utf8Length(text) > tecken) return Fel(vad, text, RymsInte(tecken));
  return std::nullopt;
}

}  // namespace

// Returns the first error in a fixed order: building-part rows in grid order, each column left to
// right, then the supply-air temperature, then the outdoor temperature, then infiltration.
std::optional<std::string> FelINyaVarden(const TForm1& f, const NyaVarden& v) {
  const char sep = f.Separator();
  for (const ByggdelsAndring& rad : v.byggdelar) {
    // The message names the part by its present name, since the new one may be empty.
    const std::string vad = "Nytt värde för " + rad.bef[byggdel_grid::kNamn] + ", ";
    for (int col = byggdel_grid::kUVarde; col < byggdel_grid::kKolumner; ++col)
      if (auto fel = Tal(vad + kKolumnNamn[col], rad.ny[col], kTalTecken, false, sep)) return fel;
  }
  if (auto fel = Tal("Ny tilluftstemperatur", v.tempLuft, kTalTecken, true, sep)) return fel;
  if (auto fel = Tal("Ny utetemperatur", v.uteTemp, kTalTecken, true, sep)) return fel;
  // With no infiltration method, the infiltration value is never written, so it is not checked.
  if (v.metod == calc::InfiltrationsMetod::Ingen) return std::nullopt;
  const bool fasad = v.metod == calc::InfiltrationsMetod::Fasad;
  return Tal(fasad ? "Ny l/s per löpmeter" : "Nya omsättningar", v.oms,
             fasad ? kFoDTecken : kTalTecken, false, sep);
}

}  // namespace generella
