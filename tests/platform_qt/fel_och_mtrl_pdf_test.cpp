// The error and material-amount reports printed to real PDF files through the Qt printer, for
// a project whose files were written byte by byte, and read back with pdftotext. With
// KALORVIK_SCREENSHOTS set to a directory, the PDFs are also written there to be looked at.
#include <gtest/gtest.h>

#include <QPrinter>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "pdf_utskrift.h"
#include "platform/qt/qt_printer.h"
#include "reports/skriv_ut_felmeddelanden.h"
#include "reports/skriv_ut_materialmangd.h"
#include "support/temp_dir.h"
#include "ui/fel_fil.h"
#include "ui/mtrl_fil.h"
#include "ui/projekt_fil.h"

namespace {

class RapportPdf : public ::testing::Test {
 protected:
  RapportPdf() {
    // Each test starts from a project "Hus 2.1" with a general section and a room whose name is
    // single-byte text, in a temporary directory of its own.
    projekt_fil::Write(dir.File("Hus 2.1.kdi"),
                       {projekt_fil::Allmant(), projekt_fil::Rum("K\xF6k")});
  }
  // Prints with `skrivUt` into "<namn>.pdf" and returns its text.
  template <class Rapport>
  std::string Skriv(Rapport skrivUt, const std::string& namn) {
    const std::string pdf = dir.File(namn + ".pdf");
    {
      QPrinter qprinter(QPrinter::HighResolution);
      qprinter.setOutputFormat(QPrinter::PdfFormat);
      qprinter.setOutputFileName(QString::fromStdString(pdf));
      plat::qt::QtPrinter printer(qprinter);
      skrivUt(printer, reports::Utskriftsval{dir.File("Hus 2.1"), 10, 10});
    }
    // The copy overwrites an earlier one of the same name, so repeated runs leave the latest PDF.
    if (const char* shots = std::getenv("KALORVIK_SCREENSHOTS"))
      std::filesystem::copy_file(pdf, std::filesystem::path(shots) / (namn + ".pdf"),
                                 std::filesystem::copy_options::overwrite_existing);
    // The text is read back from the PDF file, so the checks look at what was printed.
    return pdf_utskrift::Text(pdf);
  }

  TempDir dir;
};

}  // namespace

TEST_F(RapportPdf, TheErrorReportReadsBackFromItsPdf) {
  std::vector<fel_fil::Fel> fel;
  // Seventy errors, four per room, give room numbers 1 to 18 (i = 69 gives 1 + 17); that is enough
  // lines to need a second page, and the two texts alternate.
  for (int i = 0; i < 70; ++i)
    fel.push_back({static_cast<std::int16_t>(1 + i / 4), "Rum " + std::to_string(1 + i / 4),
                   i % 2 ? "Radiatoreffekt f\xF6r l\xE5g" : "Underdimensionerad radiator"});
  fel_fil::Skriv(dir.File("Hus 2.1.kf"), fel);
  const std::string text = Skriv(reports::SkrivUtFelmeddelanden, "felmeddelande");
  for (const char* s : {"KALORVIK", "FELMEDDELANDE", "sida 1", "sida 2", "Anläggning:",
                        "Kv. Björken", "Hus 2", "Namn:", "Åsa", "Reviderat dat.:", "2002-03-04",
                        "Nummer", "RumsNamn", "Felmeddelande", "Rum 18", "Radiatoreffekt för låg"})
    EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
  // The report names the side file it read.
  EXPECT_NE(text.find("Hus 2.1.kf"), std::string::npos) << text;
}

TEST_F(RapportPdf, TheMaterialReportReadsBackFromItsPdf) {
  std::vector<mtrl_fil::Item> items{{"Purmo", "", 0, "st"},
                                    {"Purmo", "C22 600x800", 7, "st"},
                                    {"Purmo", "C22 300x1200", 125, "st"},
                                    {"Purmo", "C11 500x400", 0, "st"},
                                    {"V\xE4rmeverk", "", 0, "st"},
                                    {"V\xE4rmeverk", "\xC5-300", 12, "st"}};
  // Eighty more items, "Lenhovda 100" to "Lenhovda 8000", run the list onto page 2.
  for (std::int16_t i = 1; i <= 80; ++i)
    items.push_back({"Lenhovda", "Lenhovda " + std::to_string(100 * i), i, "st"});
  mtrl_fil::Skriv(dir.File("Hus 2.1.kmd"), items);
  const std::string text = Skriv(reports::SkrivUtMaterialmangd, "materialmangd");
  for (const char* s :
       {"KALORVIK", "MATERIALMÄNGD", "sida 1", "Fabrikat (filnamn)", "Mängd", "Storlek", "sida 2",
        "Lenhovda 8000", "Purmo", "C22 600x800", "C22 300x1200", "125", "Värmeverk", "Å-300"})
    EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
  // An item whose amount is 0 is left out of the report.
  EXPECT_EQ(text.find("C11 500x400"), std::string::npos) << "nothing counted, nothing printed";
  EXPECT_NE(text.find("Hus 2.1.kmd"), std::string::npos) << text;
}

TEST_F(RapportPdf, EmptySideFilesPrintTheirHeadings) {
  // Side files with no entries still produce a report that has its column headings.
  fel_fil::Skriv(dir.File("Hus 2.1.kf"), {});
  mtrl_fil::Skriv(dir.File("Hus 2.1.kmd"), {});
  EXPECT_NE(Skriv(reports::SkrivUtFelmeddelanden, "tom-fel").find("Felmeddelande"),
            std::string::npos);
  EXPECT_NE(Skriv(reports::SkrivUtMaterialmangd, "tom-mangd").find("Fabrikat (filnamn)"),
            std::string::npos);
}
