// The results report printed through Qt's printer into a real PDF file, read back as text the
// way a reader of the paper would: the frame, the rooms and the end block, in Liberation Sans
// for "Arial"; and a PDF file that cannot be written refuses the job before anything prints.
#include <gtest/gtest.h>

#include <QPrinter>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "pdf_utskrift.h"
#include "platform/errors.h"
#include "platform/qt/qt_printer.h"
#include "project/projekt_fil.h"
#include "reports/skriv_ut_resultat.h"
#include "support/temp_dir.h"

namespace {

using pdf_utskrift::Kor;

// Every room built here has infiltration 120, supply air 60, a 3,5 by 4 floor written with a
// decimal comma and one radiator in slot 1 (1100 W, max 1250 W), so the report lines for radiators
// and W/m² are the same in every room row.
project::IndataPost Rum(const std::string& namn, const std::string& transmission, int antal) {
  project::IndataPost rum;
  rum.SetRumsnamn(namn);
  rum.SetTransmission(transmission);
  rum.SetInfiltrationEffekt("120");
  rum.SetTilluftsEffekt("60");
  rum.SetRumsBredd("3,5");
  rum.SetRumsLangd("4");
  rum.SetAntalLikaRum(antal);
  rum.SetRadiatorBeteckning(1, "Purmo C22 600x1000");
  rum.SetRadiatorEffekt(1, "1100");
  rum.SetRadiatorMaxEffekt(1, "1250");
  return rum;
}

// Before each test the fixture writes the project file "Hus 2.1" with a general post and 60 rooms,
// and hands the shared QPrinter and the path resultat.pdf to TillPdf; a test builds its QtPrinter
// from that QPrinter afterwards.
class ResultatPdf : public ::testing::Test {
 protected:
  ResultatPdf() : pdf(dir.File("resultat.pdf")) {
    project::IndataPost allmant;
    allmant.SetVersion("1");
    allmant.SetAnl1("Kv. Björken 7");
    allmant.SetSignatur("Åsa Öberg");
    allmant.SetDatum("2026-11-02");
    allmant.SetRevDatum("2026-12-01");
    std::vector<project::IndataPost> poster{allmant};
    // Rooms whose number is divisible by three get 2 as their count of identical rooms, so 20 of
    // the 60 rows print "2 st" and the rest count once.
    for (int i = 1; i <= 60; ++i)
      poster.push_back(Rum("Sovrum " + std::to_string(i), "940", i % 3 ? 1 : 2));
    project::ProjektFil(dir.File("Hus 2.1")).Skapa(poster);
    pdf_utskrift::TillPdf(qprinter, pdf);
  }

  // Every test prints the same project file; the second test rewrites it before it prints.
  reports::Utskriftsval Val() const { return {dir.File("Hus 2.1"), 10, 10}; }

  TempDir dir;
  std::string pdf;
  QPrinter qprinter{QPrinter::HighResolution};
};

// The strings in the last argument are expected to appear as text in the PDF: "Summa 60 rum" and
// "98 000 kWh" are among the searched lines.
TEST_F(ResultatPdf, ReadsAsTheReportOnPaper) {
  plat::qt::QtPrinter printer(qprinter);
  reports::SkrivUtResultat(
      printer, Val(), {1, ',', {"Summa 60 rum", "Totalt 67,2 kW", ""}, {"98 000 kWh", "", ""}});
  // Once SkrivUtResultat returns, the job must have ended and the PDF must already exist on disk.
  EXPECT_FALSE(printer.Printing());
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(printer.FontName(), "Arial");

  // Kor returns the command's output; "-layout" keeps each printed line on one text line, so
  // phrases such as "Purmo C22 600x1000, 1100 W, (1250 W)" are found whole.
  const std::string text = Kor("pdftotext -layout '" + pdf + "' -");
  for (const char* del : {"KALORVIK",
                          "RESULTAT",
                          "sida 1",
                          "sida 2",
                          "sida 3",
                          "Anläggning:",
                          "Kv. Björken 7",
                          "Åsa Öberg",
                          "Reviderat dat.:",
                          "Hus 2.1.kdi",
                          "Rumsnamn",
                          "Transm",
                          "Radiatorval",
                          "# = uteluftdon bakom radiator",
                          "Sovrum 1 ",
                          "Sovrum 60",
                          "1120",
                          "Purmo C22 600x1000, 1100 W, (1250 W)",
                          "2 st",
                          "80 W/m²",
                          "-1.8",
                          "Årsenergibehov =",
                          "98 000 kWh",
                          "Summa 60 rum",
                          "Radiatoreffekt använd:",
                          "Radiatoreffekt installerad max:"})
    EXPECT_NE(text.find(del), std::string::npos) << del;
  // The printer reports "Arial", but the fonts embedded in the file are Liberation Sans.
  EXPECT_NE(Kor("pdffonts '" + pdf + "'").find("LiberationSans"), std::string::npos);
}

// As many rooms without radiators (two lines each, the first at 13 lines) as the first page
// takes leave no room there for the end block: it stands alone on page 2, under the banner
// and the title. With KALORVIK_SCREENSHOTS set to a directory, both pages are written there.
TEST_F(ResultatPdf, AnEndBlockThatDoesNotFitStandsOnTheNextPage) {
  plat::qt::QtPrinter printer(qprinter);
  // Device pixels per millimetre; for example, 1200 dpi gives 1200 / 25.4 ≈ 47.24.
  const float pixPerMm =
      static_cast<float>(static_cast<long double>(printer.PageWidthPx()) / printer.PageWidthMm());
  // One text line is taken as 4 mm in device pixels; at 47.24 px/mm that is lrint(188.96) = 189.
  const long rad = std::lrint(10 * 0.4L * pixPerMm);
  int rum = 0;
  while ((11 + 2 * (rum + 1)) * rad < printer.PageHeightPx() - 4 * rad) ++rum;
  // Only the general post is kept from the fixture's file; its 60 rooms are replaced by rooms
  // without radiators.
  std::vector<project::IndataPost> poster{project::ProjektFil(dir.File("Hus 2.1")).LasAllmant()};
  for (int i = 1; i <= rum; ++i) {
    project::IndataPost r;
    r.SetRumsnamn("Kontor " + std::to_string(i));
    r.SetTransmission("500");
    r.SetInfiltrationEffekt("0");
    r.SetTilluftsEffekt("0");
    r.SetAntalLikaRum(1);
    poster.push_back(r);
  }
  project::ProjektFil(dir.File("Hus 2.1")).Skapa(poster);

  reports::SkrivUtResultat(printer, Val(),
                           {1, ',', {"Total effekt = 31.0 kW", "", ""}, {"98 000 kWh", "", ""}});
  const std::string sida1 = Kor("pdftotext -layout -f 1 -l 1 '" + pdf + "' -");
  const std::string sida2 = Kor("pdftotext -layout -f 2 -l 2 '" + pdf + "' -");
  EXPECT_NE(sida1.find("Kontor " + std::to_string(rum)), std::string::npos);
  EXPECT_EQ(sida1.find("Radiatoreffekt"), std::string::npos);
  for (const char* del :
       {"KALORVIK", "RESULTAT", "sida 2", "Total effekt = 31.0 kW",
        "Årsenergibehov =", "Radiatoreffekt använd:", "Radiatoreffekt installerad max:"})
    EXPECT_NE(sida2.find(del), std::string::npos) << del;
  // No room rows are repeated on page 2.
  EXPECT_EQ(sida2.find("Kontor"), std::string::npos);
  // There is no page 3; pdftotext writes nothing and its complaint on stderr is discarded.
  EXPECT_EQ(Kor("pdftotext -f 3 -l 3 '" + pdf + "' - 2>/dev/null"), "");
  if (const char* shots = std::getenv("KALORVIK_SCREENSHOTS"))
    Kor("pdftoppm -png -r 50 '" + pdf + "' '" + shots + "/slutblock'");
}

TEST_F(ResultatPdf, AFileThatCannotBeWrittenRefusesTheJob) {
  // The folder "saknas" is never created, so the file cannot be opened. The name is set after the
  // fixture's TillPdf has run, and it replaces the output that call set.
  qprinter.setOutputFileName(QString::fromStdString(dir.File("saknas/resultat.pdf")));
  plat::qt::QtPrinter printer(qprinter);
  // The job must throw before it starts printing, and it must leave no file behind.
  EXPECT_THROW(reports::SkrivUtResultat(printer, Val(), {}), plat::PlatformError);
  EXPECT_FALSE(printer.Printing());
  EXPECT_FALSE(std::filesystem::exists(dir.File("saknas/resultat.pdf")));
}

}  // namespace
