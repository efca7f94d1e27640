// The report frame on a recording printer: geometry from the printer's metrics, the first
// page's header and general-data block, fitted texts, the page break and the failure rule.
#include "reports/rapport_ram.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/errors.h"
#include "reports/anpassa_text_storlek.h"
#include "utskrift_test_stod.h"

using namespace utskrift_test;
using plat::PrintedText;
using reports::RapportRam;

namespace {

// Twelve column positions in millimetres, which the frame converts into Kolumn[0] to Kolumn[11] in
// pixels.
constexpr std::array<float, 12> kTabell = {14, 47, 63, 78, 89, 81, 107, 94, 118, 141, 164, 182};

// Every test here writes its own project records before running a frame on the printer set up by
// Matt.
class Ram : public ::testing::Test {
 protected:
  Ram() { Matt(printer); }

  // A frame run up to its first page, as every report starts.
  void Starta(RapportRam& ram) {
    // Every frame here goes through Ramstart, OppnaProjektFil and ForstaSida in this order.
    // ForstaSida begins the print job, and the failure tests show errors raised before or after
    // that point.
    ram.Ramstart();
    ram.OppnaProjektFil();
    ram.ForstaSida("RESULTAT", kTabell);
  }

  Projekt projekt;
  plat::ScriptedPrinter printer;
};

TEST_F(Ram, GeometryComesFromThePrintersMillimetresAndPixels) {
  projekt.Skriv({Allmant()});
  struct Fall {
    int textStorlek;
    int radavst;
    int radHojd;
    int radSteg;
  };
  // 1.3 is held as 1.29999995, so 95 × 1.3 rounds down; 142.5 goes to the even neighbour.
  for (const Fall& fall : {Fall{10, 10, 95, 95}, Fall{10, 15, 95, 142}, Fall{10, 13, 95, 123},
                           Fall{10, 20, 95, 190}, Fall{8, 10, 76, 76}, Fall{12, 10, 113, 113}}) {
    // A new frame is built for each case, since text size and line spacing come from the choice
    // passed to its constructor.
    RapportRam ram(printer, projekt.Val(fall.textStorlek, fall.radavst));
    Starta(ram);
    // 4800 pixels over 203 mm gives 4800 / 203 = 23.645321 pixels per millimetre.
    EXPECT_FLOAT_EQ(ram.PixPerMm, 23.645321f);
    // Kolumn[0] is 14 mm × 23.645 ≈ 331, and Kolumn[11] is 182 mm × 23.645 ≈ 4303.
    EXPECT_EQ(ram.Kolumn[0], 331);
    EXPECT_EQ(ram.Kolumn[11], 4303);
    EXPECT_EQ(ram.Kolumn[12], 0) << "a table of twelve leaves the thirteenth column unset";
    // RadHojd follows the text size: 95 at 10 points, 76 at 8, 113 at 12. RadSteg scales it by the
    // spacing in tenths, so 95 × 2.0 = 190 and 95 × 1.5 = 142.5 → 142.
    EXPECT_EQ(ram.RadHojd, fall.radHojd) << fall.textStorlek;
    EXPECT_EQ(ram.RadSteg, fall.radSteg) << fall.radavst;
    EXPECT_EQ(ram.HojdPix, 6800);
    EXPECT_EQ(ram.BreddPix, 4800);
    ram.SlutaUtskrift();
  }
}

TEST_F(Ram, FirstPageCarriesTheHeaderAndTheGeneralData) {
  project::IndataPost post0 = Allmant();
  post0.SetRevDatum("");
  projekt.Skriv({post0});
  RapportRam ram(printer, projekt.Val());
  Starta(ram);
  ram.SlutaUtskrift();

  EXPECT_EQ(printer.title, "hus");
  EXPECT_EQ(printer.jobs, 1);
  const auto rad = [&](int y) {
    std::vector<std::pair<int, std::string>> texter;
    for (const PrintedText& t : Rad(printer, 1, y)) texter.emplace_back(t.x, t.text);
    return texter;
  };
  using R = std::vector<std::pair<int, std::string>>;
  // Pixel columns from kTabell: 14, 47, 89 and 182 mm at 23.645 pixels per millimetre.
  const int k0 = 331, k1 = 1111, k4 = 2104, k11 = 4303;
  // Lines step by 95 pixels: the banner is on the first line, the general data starts on the
  // third, and the path is on the sixth.
  EXPECT_EQ(rad(95), (R{{k0, "KALORVIK"}, {k4, "RESULTAT"}, {k11, "sida 1"}}));
  EXPECT_EQ(rad(3 * 95), (R{{k0, "Anläggning: "}, {k1, "Kv. Lärkan 4"}}));
  EXPECT_EQ(rad(4 * 95), (R{{k0, "Namn: "}, {k1, "EK"}}));
  // The revision label and date are printed as one text, so an empty date leaves the label alone
  // with its trailing spaces.
  EXPECT_EQ(rad(5 * 95), (R{{k0, "Datum: "}, {k1, "2026-11-02"}, {k4, "Reviderat dat.:  "}}));
  EXPECT_EQ(rad(6 * 95), (R{{k0, "Sökväg: "}, {k1, projekt.projektFilNamn + ".kdi"}}));
  EXPECT_EQ(ram.Ypos, 6 * 95) << "the block ends on its path line";
  // Every text on the first page is printed in Arial at 10 points.
  for (const PrintedText& t : printer.printed) {
    EXPECT_EQ(t.font, "Arial");
    EXPECT_EQ(t.size, 10);
  }
}

TEST_F(Ram, ASecondInstallationLineMovesTheRestDownOneLine) {
  project::IndataPost post0 = Allmant();
  post0.SetAnl2("Hus B");
  projekt.Skriv({post0});
  RapportRam ram(printer, projekt.Val());
  Starta(ram);
  ram.SlutaUtskrift();
  // With Anl2 set, the second installation line takes the fourth line. Namn, the revision line and
  // the path each move one line down, leaving Ypos at 7 × 95.
  EXPECT_EQ(Forsta(printer, "Hus B")->y, 4 * 95);
  EXPECT_EQ(Forsta(printer, "Hus B")->x, 1111);
  EXPECT_EQ(Forsta(printer, "Namn: ")->y, 5 * 95);
  EXPECT_EQ(Forsta(printer, "Reviderat dat.:  2026-12-01")->y, 6 * 95);
  EXPECT_EQ(ram.Ypos, 7 * 95);
}

TEST_F(Ram, FittedTextsArePrintedAsLargeAsTheyFitAndTheFontGoesBackAfterThem) {
  projekt.Skriv({Allmant()});
  RapportRam ram(printer, projekt.Val());
  Starta(ram);
  EXPECT_EQ(Forsta(printer, ram.Sokvag)->size, 10) << "a short path at the start size";
  // From Kolumn[1] (1111) to the right edge (4800) are 3689 pixels, wherever the text starts;
  // a character of the recording printer is twice its size wide.
  struct Fall {
    int tecken;
    int storlek;
  };
  // 184 × 2 × 10 = 3680 fits in 3689 at 10 points, but 185 × 20 = 3700 does not, so it drops to 8.
  // 230 × 16 = 3680 still fits at 8, while 231 drops to 6, which 400 characters also get although
  // they are 4800 pixels wide.
  for (const Fall& fall : {Fall{184, 10}, Fall{185, 8}, Fall{230, 8}, Fall{231, 6}, Fall{400, 6}}) {
    const std::string text(static_cast<std::size_t>(fall.tecken), 'a');
    // Each case goes on a new line, so the last printed text is always the fitted one.
    ram.RadNer();
    ram.SkrivAnpassadText(ram.Kolumn[0], text);
    const PrintedText& utskriven = printer.printed.back();
    EXPECT_EQ(utskriven.text, text);
    EXPECT_EQ(utskriven.size, fall.storlek) << fall.tecken;
    EXPECT_EQ(utskriven.x, 331);
    EXPECT_EQ(utskriven.y, ram.Ypos);
    // The next plain text is back at the start size of 10 points.
    ram.Skriv(1, "efter");
    EXPECT_EQ(printer.printed.back().size, 10);
  }
  ram.SlutaUtskrift();
}

// Records every size the font fit tries.
class StorlekSkrivare : public plat::ScriptedPrinter {
 public:
  // Records each requested size before passing it on, so the test sees the fit's attempts in
  // order.
  void SetFontSize(int points) override {
    provade.push_back(points);
    ScriptedPrinter::SetFontSize(points);
  }
  std::vector<int> provade;
};

// Each case lists the sizes tried in order and the size kept. Ten characters at 10 points are 200
// pixels wide, so a width of 200 fits while 199 falls to 8. Size 6 is kept even when the text is
// still too wide.
TEST(AnpassaTextStorlek, StepsDownTheLadderAndStopsAtSix) {
  struct Fall {
    int start;
    int bredd;
    std::vector<int> provade;
    int resultat;
  };
  // A text of 10 characters is 20 × size pixels wide.
  const std::vector<Fall> fall = {{10, 200, {10}, 10},        {10, 199, {10, 8}, 8},
                                  {11, 50, {11, 9, 7, 6}, 6}, {12, 50, {12, 10, 8, 6}, 6},
                                  {11, 180, {11, 9}, 9},      {7, 130, {7, 6}, 6},
                                  {14, 270, {14, 6}, 6},      {6, 10, {6}, 6}};
  for (const Fall& f : fall) {
    StorlekSkrivare p;
    EXPECT_EQ(reports::AnpassaTextStorlek(p, 100, 100 + f.bredd, f.start, "abcdefghij", "Arial"),
              f.resultat);
    EXPECT_EQ(p.provade, f.provade) << f.start << " " << f.bredd;
    // The canvas is left at the size returned and in the font passed in.
    EXPECT_EQ(p.FontSize(), f.resultat);
    EXPECT_EQ(p.FontName(), "Arial");
  }
}

// A canvas that has even sizes only and reports back the one it took.
class JamnSkrivare : public plat::ScriptedPrinter {
 public:
  // An odd request is rounded down to the even size below, and that is the size the canvas then
  // reports.
  void SetFontSize(int points) override { ScriptedPrinter::SetFontSize(points - points % 2); }
};

TEST(RamMedAnnanStorlek, TheSizeTheCanvasReportsBackSetsTheLineAndMovesFittedTexts) {
  Projekt projekt;
  projekt.Skriv({Allmant()});
  JamnSkrivare printer;
  Matt(printer);
  // 11 points are asked for and the canvas takes 10; the frame keeps the reported 10 as
  // StartStorlek, which gives a RadHojd of 95.
  RapportRam ram(printer, projekt.Val(11, 10));
  ram.Ramstart();
  ram.OppnaProjektFil();
  ram.ForstaSida("RESULTAT", kTabell);
  ram.SlutaUtskrift();
  EXPECT_EQ(ram.StartStorlek, 10);
  EXPECT_EQ(ram.RadHojd, 95);
  // The path stands lower by the points the canvas fell short of, counted as pixels.
  EXPECT_EQ(Forsta(printer, ram.Sokvag)->y, 6 * 95 + 1);
  // The label sits on the line itself; only the fitted path text is shifted.
  EXPECT_EQ(Forsta(printer, "Sökväg: ")->y, 6 * 95);
}

TEST_F(Ram, ANewPageStartsAtTheReserveAndCarriesItsNumber) {
  projekt.Skriv({Allmant()});
  RapportRam ram(printer, projekt.Val());
  Starta(ram);
  // With 4 lines still to come, the page is full from 6800 − 4 × 95 = 6420 on, so 6419 still fits.
  ram.Ypos = 6419;
  EXPECT_FALSE(ram.SidanFull(4));
  ram.Ypos = 6420;
  EXPECT_TRUE(ram.SidanFull(4));
  // The two breaks give pages 2 and 3. Each page starts one line down, at 95, with only its page
  // number at Kolumn[11].
  ram.SidBrytning();
  ram.SidBrytning();
  // The banner printed on page 3 joins the number already there rather than repeating it.
  ram.SkrivBaner();
  ram.SlutaUtskrift();
  EXPECT_EQ(printer.page, 3);
  EXPECT_EQ(ram.Ypos, 95);
  EXPECT_EQ(ram.SidNr, 3);
  const auto rad2 = Rad(printer, 2, 95);
  ASSERT_EQ(rad2.size(), 1u);
  EXPECT_EQ(rad2[0].x, 4303);
  EXPECT_EQ(rad2[0].text, "sida 2");
  // A report that repeats the banner puts it beside the number, which stands once.
  std::vector<std::pair<int, std::string>> rad3;
  for (const PrintedText& t : Rad(printer, 3, 95)) rad3.emplace_back(t.x, t.text);
  EXPECT_EQ(rad3, (std::vector<std::pair<int, std::string>>{
                      {331, "KALORVIK"}, {2104, "RESULTAT"}, {4303, "sida 3"}}));
}

TEST_F(Ram, AProjectNameWithAPointKeepsItAndGetsTheExtensionAppended) {
  Projekt hus("Hus 2.1");
  hus.Skriv({Allmant()});
  RapportRam ram(printer, hus.Val());
  ram.Ramstart();
  // Ramstart already sets Sokvag, before the project file is opened.
  EXPECT_EQ(ram.Sokvag, hus.projektFilNamn + ".kdi");
  ram.OppnaProjektFil();
  ram.ForstaSida("RESULTAT", kTabell);
  ram.SlutaUtskrift();
  EXPECT_EQ(printer.title, "Hus 2.1");
  EXPECT_TRUE(Forsta(printer, hus.projektFilNamn + ".kdi"));
}

TEST_F(Ram, APrinterWithoutGeometryFailsBeforeTheJobBegins) {
  projekt.Skriv({Allmant()});
  struct Fall {
    int mm;
    int bredd;
    int hojd;
  };
  // Each case leaves no usable area: a zero or negative millimetre width, zero pixel width or
  // height, or one pixel over 2000 mm, under one pixel per millimetre.
  for (const Fall& fall : {Fall{0, 4800, 6800}, Fall{-3, 4800, 6800}, Fall{203, 0, 6800},
                           Fall{203, 4800, 0}, Fall{2000, 1, 6800}}) {
    printer.widthMm = fall.mm;
    printer.widthPx = fall.bredd;
    printer.heightPx = fall.hojd;
    RapportRam ram(printer, projekt.Val());
    ram.Ramstart();
    ram.OppnaProjektFil();
    try {
      ram.ForstaSida("RESULTAT", kTabell);
      ADD_FAILURE() << "no error for " << fall.mm << " mm, " << fall.bredd << " px";
    } catch (const plat::PlatformError& e) {
      EXPECT_NE(std::string(e.what()).find("Skrivaren anger ingen användbar utskriftsyta"),
                std::string::npos);
    }
    // The geometry is checked before the job starts, so nothing is printed and no job is counted.
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(printer.jobs, 0);
    EXPECT_TRUE(printer.printed.empty());
  }
}

TEST_F(Ram, AMissingProjectFileFailsBeforeTheJobBegins) {
  RapportRam ram(printer, projekt.Val());
  ram.Ramstart();
  EXPECT_THROW(ram.OppnaProjektFil(), plat::IoError);
  // A side file is looked for under its own extension, .kf for FelPost, and Sokvag is left naming
  // that file.
  EXPECT_THROW(ram.OppnaSidoFil<project::FelPost>(), plat::IoError);
  EXPECT_EQ(ram.Sokvag, projekt.projektFilNamn + ".kf");
  EXPECT_EQ(printer.jobs, 0);
}

TEST_F(Ram, APrinterThatRefusesTheJobPrintsNothing) {
  projekt.Skriv({Allmant()});
  printer.refusesJob = true;
  {
    RapportRam ram(printer, projekt.Val());
    ram.Ramstart();
    ram.OppnaProjektFil();
    // The refusal comes back from ForstaSida as a PlatformError, and no job is counted.
    EXPECT_THROW(ram.ForstaSida("RESULTAT", kTabell), plat::PlatformError);
  }
  EXPECT_EQ(printer.jobs, 0);
  EXPECT_TRUE(printer.printed.empty());
}

TEST_F(Ram, AFailureInsideTheJobEndsItWithWhatWasPrinted) {
  projekt.Skriv({});  // record 0 is missing: its read fails after the banner
  {
    RapportRam ram(printer, projekt.Val());
    ram.Ramstart();
    ram.OppnaProjektFil();
    // The banner is already printed when record 0 cannot be read, so the job is still running when
    // the error arrives.
    EXPECT_THROW(ram.ForstaSida("RESULTAT", kTabell), plat::IoError);
    EXPECT_TRUE(printer.Printing());
  }
  // Leaving the block destroyed the frame, which ended the open job and kept what had been
  // printed.
  EXPECT_FALSE(printer.Printing());
  EXPECT_EQ(printer.jobs, 1);
  EXPECT_TRUE(Forsta(printer, "KALORVIK"));
}

}  // namespace
