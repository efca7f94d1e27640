// The building-part report on a recording printer whose line is 95 pixels high.
#include "reports/skriv_ut_byggdelar.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "utskrift_test_stod.h"

using namespace utskrift_test;
using plat::PrintedText;

namespace {

// Every expected y below is a multiple of this line height, so PaRad(n) looks at y = n * 95.
constexpr int kRad = 95;
// The x positions the report's columns are expected at: a part's name stands at index 0 and its
// six values at indexes 2 to 7.
constexpr std::array<int, 8> kKolumn = {402, 946, 1182, 1655, 2128, 2601, 3074, 3547};

// Fills slot i of the general post with a name and one fixed set of values, so every named part
// prints the same value line that the Yttervägg row checks.
void Byggdel(project::IndataPost& post0, int i, const std::string& namn) {
  post0.SetHuvudyta(i, namn);
  post0.SetUVarde(i, "0,28");
  post0.SetBredd(i, "1,2");
  post0.SetHojd(i, "2,1");
  post0.SetTempInne(i, "20");
  post0.SetTempUte(i, "-18");
  post0.SetPaslag(i, "10");
}

class Byggdelar : public ::testing::Test {
 protected:
  // Matt prepares the printer before any test body runs, so a test's own heightPx assignment comes
  // after it and takes effect.
  Byggdelar() { Matt(printer); }

  // Writes the general post as the whole project and prints it. radavst is passed on to the
  // selection; the second test passes 20 to show that line positions do not follow it.
  void SkrivUt(int radavst = 10) {
    projekt.Skriv({post0});
    reports::SkrivUtByggdelar(printer, projekt.Val(10, radavst));
  }

  // Turns the texts that Rad finds at rader line heights on page sida into (x, text) pairs, so a
  // whole line can be compared with a Linje literal in one EXPECT_EQ.
  std::vector<std::pair<int, std::string>> PaRad(int rader, int sida = 1) const {
    std::vector<std::pair<int, std::string>> linje;
    for (const PrintedText& t : Rad(printer, sida, rader * kRad)) linje.emplace_back(t.x, t.text);
    return linje;
  }

  project::IndataPost post0 = Allmant();
  Projekt projekt;
  plat::ScriptedPrinter printer;
};

using Linje = std::vector<std::pair<int, std::string>>;

TEST_F(Byggdelar, HeadingsUnitsAndOneLinePerNamedPartWithoutGaps) {
  Byggdel(post0, 1, "Yttervägg");
  Byggdel(post0, 2, "Fönster");
  post0.SetUVarde(3, "1,1");  // values without a name are not a part
  post0.SetBredd(4, "2");
  post0.SetHuvudyta(5, "Tak");
  SkrivUt();

  EXPECT_EQ(PaRad(1),
            (Linje{{331 + 71, "KALORVIK"}, {kKolumn[4], "BYGGDELARS DATA"}, {4303, "sida 1"}}));
  EXPECT_EQ(PaRad(9), (Linje{{kKolumn[0], "Namn byggdel"},
                             {kKolumn[2], "u-värde"},
                             {kKolumn[3], "Bredd"},
                             {kKolumn[4], "Höjd/längd"},
                             {kKolumn[5], "Temp inne"},
                             {kKolumn[6], "Temp ute"},
                             {kKolumn[7], "Påslag"}}));
  EXPECT_EQ(PaRad(10), (Linje{{kKolumn[2], "W/m2"},
                              {kKolumn[3], "m"},
                              {kKolumn[4], "m"},
                              {kKolumn[5], "C"},
                              {kKolumn[6], "C"},
                              {kKolumn[7], "%"}}));
  EXPECT_EQ(PaRad(12), (Linje{{kKolumn[0], "Yttervägg"},
                              {kKolumn[2], "0,28"},
                              {kKolumn[3], "1,2"},
                              {kKolumn[4], "2,1"},
                              {kKolumn[5], "20"},
                              {kKolumn[6], "-18"},
                              {kKolumn[7], "10"}}));
  EXPECT_EQ(PaRad(13).front().second, "Fönster");
  EXPECT_EQ(PaRad(14), (Linje{{kKolumn[0], "Tak"}}));
  EXPECT_TRUE(PaRad(15).empty());
  EXPECT_TRUE(Alla(printer, "1,1").empty());
  // The report ends the job it started, and only one job was begun.
  EXPECT_FALSE(printer.printing);
  EXPECT_EQ(printer.jobs, 1);
}

TEST_F(Byggdelar, ASecondInstallationLineMovesEverythingDownAndSpacingDoesNot) {
  post0.SetAnl2("Etapp 2");
  for (int i = 1; i <= 30; ++i) Byggdel(post0, i, "Del " + std::to_string(i));
  SkrivUt(20);
  EXPECT_EQ(Forsta(printer, "Namn byggdel")->y, 10 * kRad);
  EXPECT_EQ(Forsta(printer, "W/m2")->y, 11 * kRad);
  EXPECT_EQ(Forsta(printer, "Del 1")->y, 13 * kRad);
  EXPECT_EQ(Forsta(printer, "Del 30")->y, 42 * kRad);
  EXPECT_EQ(Forsta(printer, "Del 30")->page, 1);
}

TEST_F(Byggdelar, NoNamedPartPrintsTheHeadAlone) {
  SkrivUt();
  EXPECT_TRUE(Forsta(printer, "W/m2").has_value());
  for (const PrintedText& t : printer.printed) EXPECT_LE(t.y, 10 * kRad) << t.text;
}

TEST_F(Byggdelar, PartsBeyondThePrintableAreaGoOnANewPageUnderTheHeadings) {
  printer.heightPx = 20 * kRad;
  for (int i = 1; i <= 30; ++i) Byggdel(post0, i, "Del " + std::to_string(i));
  SkrivUt();
  for (int i = 1; i <= 30; ++i) {
    const PrintedText del = *Forsta(printer, "Del " + std::to_string(i));
    EXPECT_LE(del.y + kRad, printer.heightPx) << del.text;
  }
  EXPECT_EQ(Forsta(printer, "Del 1")->page, 1);
  EXPECT_GT(Forsta(printer, "Del 30")->page, 1);
  EXPECT_EQ(PaRad(1, 2), (Linje{{4303, "sida 2"}}));
  EXPECT_EQ(PaRad(3, 2).front().second, "Namn byggdel");
  EXPECT_EQ(PaRad(6, 2).front().second.rfind("Del ", 0), 0u);
}

TEST_F(Byggdelar, AMissingProjectFileFailsBeforeTheJobBegins) {
  // Nothing has been written to the project, so the call must throw before a print job is counted.
  EXPECT_THROW(reports::SkrivUtByggdelar(printer, projekt.Val()), plat::PlatformError);
  EXPECT_EQ(printer.jobs, 0);
}

}  // namespace
