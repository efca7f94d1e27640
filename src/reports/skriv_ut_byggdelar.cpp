/*
 * Prints the building-part table. After the frame opens the project and prints the first page's
 * head, two heading rows follow. Then each of the 30 slots in record 0 that has a name becomes one
 * line in columns 0 and 2 to 7, and column 1 stays empty.
 */
#include "reports/skriv_ut_byggdelar.h"

#include <array>

#include "project/indata_post.h"
#include "reports/byggdel_kolumner.h"
#include "reports/rapport_ram.h"

namespace reports {

namespace {

constexpr int kByggdelar = 30;

// Writes names, then units, and ends two lines lower so a blank line separates the headings from
// the data. The same routine repeats the headings after each page break.
void SkrivRubriker(RapportRam& ram) {
  ram.Skriv(0, "Namn byggdel");
  ram.Skriv(2, "u-värde");
  ram.Skriv(3, "Bredd");
  ram.Skriv(4, "Höjd/längd");
  ram.Skriv(5, "Temp inne");
  ram.Skriv(6, "Temp ute");
  ram.Skriv(7, "Påslag");
  ram.RadNer();
  ram.Skriv(2, "W/m2");
  ram.Skriv(3, "m");
  ram.Skriv(4, "m");
  ram.Skriv(5, "C");
  ram.Skriv(6, "C");
  ram.Skriv(7, "%");
  ram.RadNer(2);
}

}  // namespace

void SkrivUtByggdelar(plat::Printer& printer, const Utskriftsval& val) {
  RapportRam ram(printer, val);
  ram.Ramstart();
  ram.OppnaProjektFil();
  ram.ForstaSida("BYGGDELARS DATA", kByggdelKolumnerMm);
  ram.RadNer(3);
  SkrivRubriker(ram);

  const project::IndataPost post0 = ram.Projekt().LasAllmant();
  for (int i = 1; i <= kByggdelar; ++i) {
    // A slot without a name is skipped even when its other fields hold values.
    if (post0.Huvudyta(i).empty()) continue;
    // A line that would reach below the printable area goes on a new page under the headings.
    if (ram.SidanFull(1)) {
      ram.SidBrytning();
      ram.RadNer(2);
      SkrivRubriker(ram);
    }
    ram.Skriv(0, post0.Huvudyta(i));
    ram.Skriv(2, post0.UVarde(i));
    ram.Skriv(3, post0.Bredd(i));
    ram.Skriv(4, post0.Hojd(i));
    ram.Skriv(5, post0.TempInne(i));
    ram.Skriv(6, post0.TempUte(i));
    ram.Skriv(7, post0.Paslag(i));
    ram.RadNer();
  }
  ram.SlutaUtskrift();
}

}  // namespace reports
