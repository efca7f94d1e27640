#include "reports/skriv_ut_indata.h"

#include <algorithm>
#include <array>

#include "platform/numbers.h"
#include "project/decimal_format.h"
#include "project/indata_post.h"
#include "reports/rapport_ram.h"

namespace reports {

namespace {

constexpr std::array<float, 13> kIndataKolumnMm = {14,  47,  50,  78,  89,  101, 112,
                                                   127, 139, 151, 164, 182, 187};
constexpr int kYtor = 30;

enum Metod { kIngen = 0, kOmsattning = 1, kFasad = 2 };

class Indatarapport {
 public:
  Indatarapport(plat::Printer& printer, const Utskriftsval& val, const IndataFonstervarden& fonster)
      : ram_(printer, val), fonster_(fonster) {}

  void Skriv() {
    ram_.Ramstart();
    ram_.OppnaProjektFil();
    ram_.ForstaSida(ram_.Rubrik[6], kIndataKolumnMm);
    SkrivAnlaggningsrader(ram_.Projekt().LasAllmant());
    ram_.RadNer(3);
    SkrivIndataRubriker();

    // A file without rooms fails at the first room's read, after the first page's head.
    if (ram_.Projekt().AntalRum() == 0) ram_.Projekt().LasRum(1);
    ram_.Projekt().LasVarjeRum(
        [this](std::int64_t, const project::IndataPost& rum) { SkrivRum(rum); });
    ram_.SlutaUtskrift();
  }

 private:
  void SkrivAnlaggningsrader(const project::IndataPost& post0) {
    ram_.RadNer();
    ram_.Skriv(0, ram_.Rubrik[31]);
    switch (fonster_.InfiltrationsMetod) {
      case kIngen:
        ram_.Skriv(1, "Inget");
        break;
      case kOmsattning:
        ram_.Skriv(1, "På " + post0.Infiltration() + " omsättningar");
        break;
      case kFasad:
        ram_.Skriv(
            1, "På " + post0.InfiltrationFoD() + " l/s och " + "löpmeter karm Fönster och Dörrar");
        break;
      default:
        break;
    }
    ram_.RadNer();
    ram_.Skriv(0, "Systemtemp.värme");
    ram_.Skriv(1, fonster_.TilloppTemp + "/" + fonster_.ReturTemp + "/" + fonster_.RumsTemp +
                      " (Tillopp/Retur/Rum)");
    ram_.RadNer();
    ram_.Skriv(0, "Årsmedeltemp");
    ram_.Skriv(1, fonster_.YearMedelTemp + " grader" + "   Anläggning i drift till utetemperatur " +
                      fonster_.HeatTo + " grader");
  }

  void SkrivIndataRubriker() {
    const auto& r = ram_.Rubrik;
    ram_.Skriv(0, r[8]);
    ram_.Skriv(1, r[9]);
    for (int kolumn = 3; kolumn <= 11; ++kolumn) ram_.Skriv(kolumn, r[kolumn + 8]);
    ram_.RadNer();
    if (fonster_.InfiltrationsMetod == kOmsattning) ram_.Skriv(0, "LxBxH");
    ram_.Skriv(2, r[10]);
    ram_.Skriv(3, "st");
    ram_.Skriv(4, "m");
    ram_.Skriv(5, "m");
    ram_.Skriv(6, "W/m²");
    ram_.Skriv(7, r[21]);
    ram_.Skriv(8, r[22]);
    ram_.Skriv(9, "  %");
    ram_.Skriv(10, "l/s, °C");
    if (fonster_.InfiltrationsMetod == kIngen) ram_.Skriv(11, "inget");
    if (fonster_.InfiltrationsMetod == kOmsattning || fonster_.InfiltrationsMetod == kFasad)
      ram_.Skriv(11, "l/s");
  }

  void SidbrytningMedRubriker() {
    ram_.SidBrytning();
    ram_.RadNer(2);
    SkrivIndataRubriker();
  }

  static bool HarYta(const project::IndataPost& rum, int k) {
    return !rum.Huvudyta(k).empty() || !rum.Delyta(k).empty();
  }

  void SkrivRum(const project::IndataPost& rum) {
    ram_.Ypos += 2 * ram_.RadSteg;
    if (ram_.SidanFull(4)) {
      SidbrytningMedRubriker();
      ram_.RadNer(2);
    }

    const std::int32_t rumsrad = ram_.Ypos;
    const std::int32_t rumsSida = ram_.SidNr;
    ram_.SkrivAnpassadText(ram_.Kolumn[0], rum.Rumsnamn());
    ram_.Skriv(10, rum.Flow() + ", " + rum.TilluftsTempRum() + "°C");
    const int raderUnder = SkrivRaderUnderRumsraden(rum, rumsrad);

    int antalYtor = 0;
    for (int k = 1; k <= kYtor; ++k) antalYtor += HarYta(rum, k) ? 1 : 0;
    SkrivYtor(rum, antalYtor);

    // A room without surfaces lays out as a room whose first surface line stays empty, so
    // its size, count and remark lines get their own lines.
    if (antalYtor == 0) ram_.RadNer();
    // The line below the lowest of the surface, size and count lines. The advance keeps room
    // for the size and count lines, but where they end beside the surfaces it would reach
    // past that line and leave a blank one.
    const std::int32_t underRummet = std::max(ram_.Ypos, rumsrad + (raderUnder + 1) * ram_.RadHojd);
    ram_.RadNer(RaderEfterYtor(rum, std::max(antalYtor, 1)));
    if (ram_.SidNr == rumsSida) ram_.Ypos = std::min(ram_.Ypos, underRummet);
    if (!rum.Info().empty()) {
      // The remark goes below the size and count lines; without one, the next room's spacing
      // already clears them.
      if (ram_.SidNr == rumsSida)
        ram_.Ypos = std::max(ram_.Ypos, rumsrad + (raderUnder + 1) * ram_.RadHojd);
      ram_.Skriv(0, "Info:");
      ram_.Skriv(1, rum.Info());
      ram_.RadNer();
    }
    ram_.Ypos -= ram_.RadHojd;
  }

  // The infiltration on the room line and the size and count lines below it, printed without
  // moving; returns how many lines below the room line they reach.
  int SkrivRaderUnderRumsraden(const project::IndataPost& rum, std::int32_t rumsrad) {
    const bool antalRad = rum.AntalLikaRum() != 1;
    const std::string antal = plat::IntToStr(rum.AntalLikaRum()) + " st";
    const auto under = [&](int rader, const std::string& text) {
      ram_.SkrivVid(ram_.Kolumn[0], rumsrad + rader * ram_.RadHojd, text);
    };
    switch (fonster_.InfiltrationsMetod) {
      case kIngen:
        if (!antalRad) return 0;
        under(1, antal);
        return 1;
      case kOmsattning:
        ram_.Skriv(12, rum.InfiltrationsFlow());
        under(1, project::DecimalFormat(rum.RumsLangd(), fonster_.Separator) + "x" +
                     project::DecimalFormat(rum.RumsBredd(), fonster_.Separator) + "x" +
                     project::DecimalFormat(rum.RumsHojd(), fonster_.Separator) + " m");
        if (!antalRad) return 1;
        under(2, antal);
        return 2;
      case kFasad:
        ram_.Skriv(11,
                   rum.InfiltrationsFlow() + "  (" + plat::IntToStr(rum.LopmeterKarm()) + " m)");
        if (!antalRad) return 0;
        under(2, antal);
        return 2;
      default:
        return 0;
    }
  }

  void SkrivYtor(const project::IndataPost& rum, int antalYtor) {
    for (int k = 1; k <= kYtor; ++k) {
      if (!rum.Huvudyta(k).empty() || !rum.Delyta(k).empty()) {
        if (!rum.Huvudyta(k).empty()) ram_.Skriv(1, rum.Huvudyta(k));
        else ram_.Skriv(2, rum.Delyta(k));
        ram_.Skriv(3, rum.Antal(k));
        ram_.Skriv(4, rum.Bredd(k));
        ram_.Skriv(5, rum.Hojd(k));
        ram_.Skriv(6, rum.UVarde(k));
        ram_.Skriv(7, rum.TempInne(k));
        ram_.Skriv(8, rum.TempUte(k));
        ram_.Skriv(9, rum.Paslag(k));
        ram_.RadNer();
      }
      if (ram_.SidanFull(3)) {
        SidbrytningMedRubriker();
        // Below the headings stays free whenever more of the room follows on this page.
        if (k < antalYtor || ResterarAttSkriva(rum, k)) ram_.RadNer(2);
      }
    }
  }

  static bool ResterarAttSkriva(const project::IndataPost& rum, int efter) {
    if (!rum.Info().empty()) return true;
    for (int k = efter + 1; k <= kYtor; ++k)
      if (HarYta(rum, k)) return true;
    return false;
  }

  // The advance after the surfaces that leaves room for the size and count lines.
  int RaderEfterYtor(const project::IndataPost& rum, int antalYtor) const {
    const bool antalRad = rum.AntalLikaRum() != 1;
    const bool omsattning = fonster_.InfiltrationsMetod == kOmsattning;
    switch (antalYtor) {
      case 1:
        return (antalRad ? 1 : 0) + (omsattning ? 1 : 0);
      case 2:
        return antalRad || omsattning ? 1 : 0;
      case 3:
        return antalRad && omsattning ? 1 : 0;
      default:
        return 0;
    }
  }

  RapportRam ram_;
  const IndataFonstervarden& fonster_;
};

}  // namespace

void SkrivUtIndata(plat::Printer& printer, const Utskriftsval& val,
                   const IndataFonstervarden& fonster) {
  Indatarapport(printer, val, fonster).Skriv();
}

}  // namespace reports
