#include "reports/skriv_ut_resultat.h"

#include <algorithm>
#include <array>

#include "calc/en_decimal.h"
#include "platform/numbers.h"
#include "reports/radiator_summor.h"
#include "reports/rums_resultat.h"

namespace reports {

namespace {

// Millimetres from the left edge. Left to right on paper: 0, 1, 2, 5, 4, 7, 6, 8, 9, 11;
// 3 and 10 carry nothing.
constexpr std::array<float, 12> kResultatKolumnMm = {14,  47, 63,  78,  89,  81,
                                                     107, 94, 118, 141, 164, 182};

// Lines left below a room line, and below each radiator line, before the page is full.
constexpr int kReservRum = 4;
constexpr int kReservRadiator = 3;

std::string Rad(const std::vector<std::string>& rader, std::size_t i) {
  return i < rader.size() ? rader[i] : std::string();
}

// A full page goes on under its page number and the headings; the banner and the title stay
// on the first page.
bool BrytOmFull(RapportRam& ram, int reserv) {
  if (!ram.SidanFull(reserv)) return false;
  ram.SidBrytning();
  ram.RadNer(2);
  SkrivResultatRubriker(ram);
  ram.RadNer(2);
  return true;
}

void SkrivRum(RapportRam& ram, const project::IndataPost& rum, const ResultatFonster& fonster) {
  ram.Ypos += ram.RadSteg;
  BrytOmFull(ram, kReservRum);
  const RumsResultat r = BeraknaRum(rum, fonster.InfiltrationMetod, fonster.Decimaltecken);

  const std::int32_t rumsrad = ram.Ypos;
  ram.SkrivAnpassadText(ram.Kolumn[0], rum.Rumsnamn());
  ram.Skriv(1, rum.Transmission());
  if (r.MedInfiltration) ram.Skriv(2, rum.InfiltrationEffekt());
  ram.Skriv(5, rum.TilluftsEffekt());
  ram.Skriv(7, plat::IntToStr(r.Total));
  ram.Skriv(6, calc::DimensioneringsMarginal(r.Dimensionering, r.Total));
  ram.Skriv(8, plat::IntToStr(r.Dimensionering) + " (" + plat::IntToStr(r.MaxSumma) + ")");

  const std::int32_t antal = rum.AntalLikaRum();
  if (antal != 1 || r.Golvyta > 0) {
    ram.RadNer();
    ram.Skriv(7, WattPerKvadratmeter(r));
    if (antal != 1) ram.Skriv(0, plat::IntToStr(antal) + " st");
  }
  const std::int32_t sistaRad = ram.Ypos;

  bool bruten = false;
  ram.Ypos = rumsrad;
  // The lines close up an empty slot as the room page does, so a room prints as it will once
  // saved from there: only a twentieth line goes without the page test.
  for (std::size_t i = 0; i < r.Radiatorer.size(); ++i) {
    ram.Skriv(9, r.Radiatorer[i]);
    ram.RadNer();
    if (i + 1 < project::IndataPost::kRadiatorer && BrytOmFull(ram, kReservRadiator)) bruten = true;
  }
  // The block ends below its lowest line on this page.
  if (!bruten) ram.Ypos = std::max(ram.Ypos, sistaRad + ram.RadHojd);

  if (!rum.Info().empty()) {
    ram.Skriv(0, "Info:");
    ram.Skriv(1, rum.Info());
    ram.RadNer();
  }
}

// The end block's lines: the three summary lines and the two radiator sums.
constexpr int kSlutblocketsRader = 5;

void SkrivSlutblock(RapportRam& ram, const RadiatorSummor& summor, const ResultatFonster& f) {
  ram.RadNer(2);
  // A block that would reach below the printable area starts a page of its own, under the
  // banner and the title, since it sums up the whole report.
  if (ram.SidanFull(kSlutblocketsRader)) {
    ram.SidBrytning();
    ram.SkrivBaner();
    ram.RadNer(2);
  }
  ram.Skriv(0, Rad(f.Memo1, 0));
  ram.Skriv(5, "Årsenergibehov = ");
  ram.Skriv(8, Rad(f.KWhYear, 0));
  ram.RadNer();
  ram.Skriv(0, Rad(f.Memo1, 1));
  ram.Skriv(8, Rad(f.KWhYear, 1));
  ram.RadNer();
  ram.Skriv(0, Rad(f.Memo1, 2));
  ram.Skriv(5, Rad(f.KWhYear, 2));
  ram.RadNer();
  ram.Skriv(0, "Radiatoreffekt använd:");
  if (summor.RadEffektUteluft == 0) ram.Skriv(5, plat::IntToStr(summor.RadEffektAnvand) + " W");
  else
    ram.Skriv(5, plat::IntToStr(summor.RadEffektAnvand + summor.RadEffektUteluft) + " W" +
                     " inkl. effekt för uteluftsdon där angiven effek anses som maxeffekt");
  ram.RadNer();
  ram.Skriv(0, "Radiatoreffekt installerad max:");
  ram.Skriv(5, plat::IntToStr(summor.RadEffektInstallerad) + " W");
}

}  // namespace

void SkrivResultatRubriker(RapportRam& ram) {
  const auto& r = ram.Rubrik;
  ram.Skriv(0, r[8]);
  ram.Skriv(1, r[25]);
  ram.Skriv(2, r[23]);
  ram.Skriv(5, r[24]);
  ram.Skriv(6, "Dim");
  ram.Skriv(7, r[28]);
  ram.Skriv(8, r[29]);
  ram.Skriv(9, r[26]);
  ram.RadNer();
  for (int k : {1, 2, 5, 7}) ram.Skriv(k, r[27]);
  ram.Skriv(6, "grad");
  ram.Skriv(8, r[30]);
  ram.Skriv(9, "Typ, vald effekt, (max effekt)");
  ram.RadNer();
  for (int k : {1, 2, 5, 7, 8}) ram.Skriv(k, "W");
  ram.Skriv(6, "%");
  ram.Skriv(9, "# = uteluftdon bakom radiator");
}

void SkrivUtResultat(plat::Printer& printer, const Utskriftsval& val,
                     const ResultatFonster& fonster) {
  RapportRam ram(printer, val);
  ram.Ramstart();
  // Every output is converted before anything goes to the printer.
  const RadiatorSummor summor = SummeraRadiatorEffekt(ram.Projekt());
  ram.OppnaProjektFil();
  ram.ForstaSida(ram.Rubrik[7], kResultatKolumnMm);
  ram.RadNer(3);
  SkrivResultatRubriker(ram);
  ram.RadNer();

  // A file of general data alone fails at the read of its first room, as a damaged one does.
  if (ram.Projekt().AntalRum() == 0) ram.Projekt().LasRum(1);
  ram.Projekt().LasVarjeRum(
      [&](std::int64_t, const project::IndataPost& rum) { SkrivRum(ram, rum, fonster); });

  SkrivSlutblock(ram, summor, fonster);
  ram.SlutaUtskrift();
}

}  // namespace reports
