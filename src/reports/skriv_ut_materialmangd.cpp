/*
 * Prints the material file. Its records are read in full once the side file is open. Each record
 * with a non-zero amount becomes a designation line with its amount right-aligned. A catalogue
 * line, preceded by a blank line, opens each run of records from the same catalogue. A page break
 * repeats the banner and the headings.
 */
#include "reports/skriv_ut_materialmangd.h"

#include <array>
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "project/mangd_post.h"
#include "reports/byggdel_kolumner.h"
#include "reports/rapport_ram.h"

namespace reports {

namespace {

// Lines kept free at the bottom of a page.
constexpr int kMangdReserv = 3;
// The heading also sets the right edge of every amount, so both uses must stay the same string.
constexpr const char* kMangd = "Mängd";

// The two heading lines, from the line at Ypos; Ypos ends on the second.
void SkrivMaterialRubriker(RapportRam& ram) {
  ram.Skriv(0, "Fabrikat (filnamn)");
  ram.Skriv(3, kMangd);
  ram.RadNer();
  ram.Skriv(0, "  Storlek");
  ram.Skriv(3, "st");
}

}  // namespace

void SkrivUtMaterialmangd(plat::Printer& printer, const Utskriftsval& val) {
  RapportRam ram(printer, val);
  ram.Ramstart();
  ram.OppnaProjektFil();
  ram.OppnaSidoFil<project::MangdPost>();
  const std::vector<project::MangdPost> poster = ram.Projekt().LasAlla<project::MangdPost>();
  ram.ForstaSida("MATERIALMÄNGD", kByggdelKolumnerMm);

  ram.RadNer(2);
  // Starts empty, so the first counted record prints its catalogue line unless that name is itself
  // empty.
  std::string senast;
  ram.RadNer();
  SkrivMaterialRubriker(ram);
  for (std::size_t i = 0; i < poster.size(); ++i) {
    const project::MangdPost& post = poster[i];
    if (post.Mangd() != 0) {
      if (post.Fabrikat() != senast) {
        ram.RadNer(2);
        ram.Skriv(0, post.Fabrikat());
        senast = post.Fabrikat();
      }
      ram.RadNer();
      ram.Skriv(0, "  " + post.Beteckning());
      const std::string mangd = plat::IntToStr(post.Mangd());
      plat::Printer& p = ram.Skrivare();
      // The amount starts at column 3 plus the heading width minus its own width. A heading 30
      // wide and an amount 10 wide therefore start 20 past column 3.
      ram.SkrivVid(ram.Kolumn[3] + p.TextWidth(kMangd) - p.TextWidth(mangd), ram.Ypos, mangd);
    }
    // The page test runs for zero-amount records too. It never runs after the last record, so no
    // empty page trails.
    if (ram.SidanFull(kMangdReserv) && i + 1 < poster.size()) {
      ram.SidBrytning();
      ram.SkrivBaner();
      ram.RadNer(2);
      SkrivMaterialRubriker(ram);
      ram.RadNer();
    }
  }
  ram.SlutaUtskrift();
}

}  // namespace reports
