/*
 * Prints the error file. The frame opens the project and the error side file, and all records are
 * read into memory before the first page is started. Each record then becomes one line of number,
 * room name and message, and the heading row is repeated after each page break.
 */
#include "reports/skriv_ut_felmeddelanden.h"

#include <array>
#include <vector>

#include "platform/numbers.h"
#include "project/fel_post.h"
#include "reports/rapport_ram.h"

namespace reports {

namespace {

// Millimetres; the report prints at columns 0, 1, 3, 4 and 11 only.
constexpr std::array<float, 12> kFelKolumnMm = {17,  40, 65,  78,  89,  83,
                                                112, 98, 113, 139, 164, 182};
// Lines kept free at the bottom of a page.
constexpr int kFelReserv = 5;

// The heading row on the line at Ypos.
void SkrivFelRubriker(RapportRam& ram) {
  ram.Skriv(0, "Nummer");
  ram.Skriv(1, "RumsNamn");
  ram.Skriv(3, "Felmeddelande");
}

}  // namespace

void SkrivUtFelmeddelanden(plat::Printer& printer, const Utskriftsval& val) {
  RapportRam ram(printer, val);
  ram.Ramstart();
  ram.OppnaProjektFil();
  ram.OppnaSidoFil<project::FelPost>();
  const std::vector<project::FelPost> fel = ram.Projekt().LasAlla<project::FelPost>();
  ram.ForstaSida("FELMEDDELANDE", kFelKolumnMm);

  ram.RadNer(2);
  SkrivFelRubriker(ram);
  ram.RadNer();
  // Starting at 0 puts a blank line before the first record unless its number is 0.
  std::int32_t forraNr = 0;
  for (std::size_t i = 0; i < fel.size(); ++i) {
    const project::FelPost& post = fel[i];
    // Records are not sorted here, so only consecutive records with the same number share a group.
    if (post.Nr() != forraNr) {
      ram.RadNer();
      forraNr = post.Nr();
    }
    ram.Skriv(0, plat::IntToStr(post.Nr()));
    ram.Skriv(1, post.Rumsnamn());
    ram.Skriv(3, post.Felmeddelande());
    ram.RadNer();
    // The i + 1 test keeps a page that fills on the last record from opening an empty page.
    if (ram.SidanFull(kFelReserv) && i + 1 < fel.size()) {
      ram.SidBrytning();
      ram.RadNer();
      SkrivFelRubriker(ram);
      ram.RadNer();
    }
  }
  ram.SlutaUtskrift();
}

}  // namespace reports
