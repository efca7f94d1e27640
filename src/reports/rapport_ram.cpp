#include "reports/rapport_ram.h"

#include <filesystem>
#include <utility>

#include "platform/errors.h"
#include "platform/numbers.h"
#include "reports/anpassa_text_storlek.h"

namespace reports {

namespace {

// Pixel values from millimetres, points and the spacing factor: the product in extended
// precision from the 32-bit float as stored, to the nearest pixel, halves to even.
std::int32_t Pixlar(plat::Extended varde) { return static_cast<std::int32_t>(plat::Round(varde)); }

// Millimetres of line height per point of font size.
constexpr plat::Extended kMmPerPunkt = 0.4L;
// Beyond this many pixels per millimetre a column of a page would not fit a 32-bit position.
constexpr plat::Extended kStorstaPixPerMm = 1.0e6L;

// The caption table, by index; the reports name their captions by these numbers.
const std::array<std::string, RapportRam::kRubriker> kRubrikTabell = {
    "sida ",
    "Anläggning: ",
    "Namn: ",
    "Datum: ",
    "Reviderat dat.: ",
    "Sökväg: ",
    "INDATA",
    "RESULTAT",
    "Rumsnamn",
    "Ytor",
    "Delytor",
    "Antal",
    "Bredd",
    "Höjd",
    "U-värde",
    "Temp.",
    "Temp.",
    "Påslag",
    "Tilluft",
    "Infiltration",
    "  C",
    "inne",
    "ute",
    "Infiltration",
    "Tilluft",
    "Transm",
    "Radiatorval",
    "effekt",
    "Total",
    "Summa",
    "radiator",
    "Infiltration data:",
};

}  // namespace

RapportRam::RapportRam(plat::Printer& printer, Utskriftsval val)
    : printer_(printer), val_(std::move(val)), projekt_(val_.ProjektFilNamn) {}

RapportRam::~RapportRam() {
  // A report that failed in mid-job: what it printed so far comes out.
  if (!printer_.Printing()) return;
  try {
    printer_.EndDoc();
  } catch (...) {
    // The report's own error is already on its way to the user; this one would hide it.
  }
}

void RapportRam::Ramstart() {
  HamtaSkrivarData();
  InitRubriker();
  Sokvag = projekt_.FilNamn<project::IndataPost>();
}

void RapportRam::HamtaSkrivarData() {
  BreddPix = printer_.PageWidthPx();
  BreddMm = printer_.PageWidthMm();
  HojdPix = printer_.PageHeightPx();
}

void RapportRam::InitRubriker() { Rubrik = kRubrikTabell; }

void RapportRam::OppnaProjektFil() { projekt_.AntalPoster<project::IndataPost>(); }

void RapportRam::KontrolleraGeometri() const {
  const bool matt = BreddMm > 0 && BreddPix > 0 && HojdPix > 0 && PixPerMm <= kStorstaPixPerMm &&
                    Pixlar(val_.TextStorlek * kMmPerPunkt * PixPerMm) >= 1;
  if (matt) return;
  throw plat::PlatformError("Skrivaren anger ingen användbar utskriftsyta (" +
                            plat::IntToStr(BreddMm) + " mm, " + plat::IntToStr(BreddPix) + " × " +
                            plat::IntToStr(HojdPix) +
                            " bildpunkter), så inget skrevs ut.\rVälj en annan skrivare.");
}

void RapportRam::ForstaSida(const std::string& titel, std::span<const float> kolumnMm) {
  PixPerMm = BreddMm > 0 ? static_cast<float>(static_cast<plat::Extended>(BreddPix) / BreddMm) : 0;
  KontrolleraGeometri();
  RadFaktor = static_cast<float>(val_.Radavst / 10.0L);
  Titel = titel;

  printer_.SetTitle(std::filesystem::path(val_.ProjektFilNamn).filename().string());
  printer_.BeginDoc();
  printer_.SetFontName(kFont);
  printer_.SetFontSize(val_.TextStorlek);
  StartStorlek = printer_.FontSize();

  RadHojd = Pixlar(StartStorlek * kMmPerPunkt * PixPerMm);
  RadSteg = Pixlar(RadHojd * static_cast<plat::Extended>(RadFaktor));
  Ypos = RadHojd;
  SidNr = 1;
  for (std::size_t i = 0; i < kolumnMm.size() && i < Kolumn.size(); ++i)
    Kolumn[i] = Pixlar(static_cast<plat::Extended>(kolumnMm[i]) * PixPerMm);

  SkrivSidhuvud();
  RadNer(2);
  SkrivAllmannaData(projekt_.LasAllmant());
}

void RapportRam::SkrivSidhuvud() {
  SkrivBaner();
  Skriv(11, Rubrik[0] + plat::IntToStr(SidNr));
}

void RapportRam::SkrivBaner() {
  Skriv(0, kBaner);
  Skriv(4, Titel);
}

void RapportRam::SkrivAllmannaData(const project::IndataPost& post0) {
  Skriv(0, "Anläggning: ");
  Skriv(1, post0.Anl1());
  RadNer();
  if (!post0.Anl2().empty()) {
    Skriv(1, post0.Anl2());
    RadNer();
  }
  Skriv(0, Rubrik[2]);
  Skriv(1, post0.Signatur());
  RadNer();
  Skriv(0, Rubrik[3]);
  Skriv(1, post0.Datum());
  Skriv(4, Rubrik[4] + " " + post0.RevDatum());
  RadNer();
  Skriv(0, Rubrik[5]);
  SkrivAnpassadText(Kolumn[1], Sokvag);
}

void RapportRam::SkrivAnpassadText(std::int32_t x, const std::string& text) {
  const std::int32_t storlek =
      AnpassaTextStorlek(printer_, Kolumn[1], BreddPix, StartStorlek, text, kFont);
  printer_.SetFontSize(storlek);
  SkrivVid(x, Ypos + (val_.TextStorlek - StartStorlek), text);
  printer_.SetFontSize(val_.TextStorlek);
}

void RapportRam::Skriv(int kolumn, const std::string& text) {
  SkrivVid(Kolumn.at(static_cast<std::size_t>(kolumn)), Ypos, text);
}

void RapportRam::SkrivVid(std::int32_t x, std::int32_t y, const std::string& text) {
  if (!text.empty()) printer_.TextOut(x, y, text);
}

bool RapportRam::SidanFull(int reserv) const {
  return static_cast<std::int64_t>(Ypos) >=
         static_cast<std::int64_t>(HojdPix) - static_cast<std::int64_t>(reserv) * RadHojd;
}

void RapportRam::SidBrytning() {
  printer_.NewPage();
  Ypos = RadHojd;
  ++SidNr;
  Skriv(11, Rubrik[0] + plat::IntToStr(SidNr));
}

void RapportRam::SlutaUtskrift() { printer_.EndDoc(); }

}  // namespace reports
