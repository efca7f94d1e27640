// The input-data and building-part reports printed through Qt's printer into real PDF files
// and read back as text.
#include <gtest/gtest.h>

#include <QPrinter>
#include <filesystem>
#include <string>
#include <vector>

#include "pdf_utskrift.h"
#include "platform/qt/qt_printer.h"
#include "project/projekt_fil.h"
#include "reports/skriv_ut_byggdelar.h"
#include "reports/skriv_ut_indata.h"
#include "support/temp_dir.h"

namespace {

// Builds the general record, which holds the project fields and three main surfaces with the same
// values at indexes 1 to 3.
project::IndataPost Allmant() {
  project::IndataPost post;
  post.SetVersion("1");
  post.SetAnl1("Kv. Björken 7");
  post.SetSignatur("Åsa Öberg");
  post.SetDatum("2026-11-02");
  post.SetInfiltration("0,5");
  const char* delar[] = {"Yttervägg", "Fönster", "Bjälklag"};
  for (int i = 1; i <= 3; ++i) {
    post.SetHuvudyta(i, delar[i - 1]);
    post.SetUVarde(i, "0,28");
    post.SetBredd(i, "1,2");
    post.SetHojd(i, "2,1");
    post.SetTempInne(i, "20");
    post.SetTempUte(i, "-18");
    post.SetPaslag(i, "10");
  }
  return post;
}

// Room n counts twice when n is a multiple of 4 and gets info text when n is a multiple of 5.
// Surface 3 has an empty main name and is a subsurface.
project::IndataPost Rum(int n) {
  project::IndataPost rum;
  rum.SetRumsnamn("Sovrum " + std::to_string(n));
  rum.SetFlow("10");
  rum.SetTilluftsTempRum("18");
  rum.SetInfiltrationsFlow("4");
  rum.SetRumsLangd("4");
  rum.SetRumsBredd("3,5");
  rum.SetRumsHojd("2,4");
  rum.SetAntalLikaRum(n % 4 ? 1 : 2);
  rum.SetInfo(n % 5 ? "" : "Nytt golv");
  for (int k = 1; k <= 4; ++k) {
    rum.SetHuvudyta(k, k == 3 ? "" : "Yttervägg");
    rum.SetDelyta(k, k == 3 ? "Fönster" : "");
    rum.SetAntal(k, "1");
    rum.SetBredd(k, "3,5");
    rum.SetHojd(k, "2,4");
    rum.SetUVarde(k, "0,28");
    rum.SetTempInne(k, "20");
    rum.SetTempUte(k, "-18");
    rum.SetPaslag(k, "0");
  }
  return rum;
}

// Before each test, writes a project file holding the general record and 40 rooms, and sends
// qprinter's output to the PDF path.
class IndataByggdelarPdf : public ::testing::Test {
 protected:
  IndataByggdelarPdf() : pdf(dir.File("rapport.pdf")) {
    std::vector<project::IndataPost> poster{Allmant()};
    for (int n = 1; n <= 40; ++n) poster.push_back(Rum(n));
    project::ProjektFil(dir.File("Hus 2.1")).Skapa(poster);
    pdf_utskrift::TillPdf(qprinter, pdf);
  }

  reports::Utskriftsval Val() const { return {dir.File("Hus 2.1"), 10, 10}; }

  // Extracts the PDF's text and expects each fragment to appear somewhere in it. The order of the
  // fragments is not checked.
  void SaknasInte(const std::vector<const char*>& delar) const {
    const std::string text = pdf_utskrift::Text(pdf);
    for (const char* del : delar) EXPECT_NE(text.find(del), std::string::npos) << del;
  }

  TempDir dir;
  std::string pdf;
  QPrinter qprinter{QPrinter::HighResolution};
};

TEST_F(IndataByggdelarPdf, TheInputReportReadsAsOnPaper) {
  plat::qt::QtPrinter printer(qprinter);
  reports::SkrivUtIndata(printer, Val(), {1, "55", "45", "20", "7", "17", ','});
  // Printing must have ended before the file is read.
  EXPECT_FALSE(printer.Printing());
  ASSERT_TRUE(std::filesystem::exists(pdf));
  // "sida 2" shows that the 40 rooms run past one page. "2 st" comes from the rooms counted twice,
  // and the trailing space in "Sovrum 1 " separates it from rooms 10 to 19.
  SaknasInte({"KALORVIK",
              "INDATA",
              "sida 2",
              "Anläggning:",
              "Kv. Björken 7",
              "Åsa Öberg",
              "Hus 2.1.kdi",
              "Infiltration data:",
              "På 0,5 omsättningar",
              "55/45/20 (Tillopp/Retur/Rum)",
              "Anläggning i drift till utetemperatur 17 grader",
              "Rumsnamn",
              "Delytor",
              "W/m²",
              "l/s, °C",
              "LxBxH",
              "Sovrum 1 ",
              "Sovrum 40",
              "Yttervägg",
              "Fönster",
              "10, 18°C",
              "4x3,5x2,4 m",
              "2 st",
              "Info:",
              "Nytt golv"});
}

TEST_F(IndataByggdelarPdf, TheBuildingPartReportReadsAsOnPaper) {
  plat::qt::QtPrinter printer(qprinter);
  reports::SkrivUtByggdelar(printer, Val());
  EXPECT_FALSE(printer.Printing());
  // The building-part report must list the main surfaces of the general record with their values.
  SaknasInte({"KALORVIK", "BYGGDELARS DATA", "sida 1", "Hus 2.1.kdi", "Namn byggdel", "u-värde",
              "Höjd/längd", "Temp inne", "Temp ute", "Påslag", "W/m2", "Yttervägg", "Bjälklag",
              "0,28", "-18"});
}

}  // namespace
