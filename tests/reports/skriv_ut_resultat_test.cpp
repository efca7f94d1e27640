// The results report printed from a stored project on a recording printer: where every figure
// of a room stands, its radiators and its second line, the page breaks, the end block with the
// project's radiator sums, and the reports that fail.
#include "reports/skriv_ut_resultat.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "utskrift_test_stod.h"

using namespace utskrift_test;
using plat::PrintedText;
using project::IndataPost;
using reports::ResultatFonster;
using reports::SkrivUtResultat;

namespace {

// Kolumn 0 .. 11 of the report on the 4800-pixel, 203-millimetre printer.
constexpr int K0 = 331, K1 = 1111, K2 = 1490, K5 = 1915, K6 = 2530, K7 = 2223, K8 = 2790, K9 = 3334,
              K11 = 4303;
constexpr int kRad = 95;
// Headings at 9, 10 and 11 line heights; the first room line two lines below the third.
constexpr int kForstaRum = 13 * kRad;

struct Radiator {
  std::string beteckning;
  std::string vald;
  std::string max;
};

IndataPost Rum(const std::string& namn, const std::string& transmission,
               const std::string& infiltration, const std::string& tilluft,
               const std::vector<Radiator>& radiatorer = {}) {
  IndataPost rum;
  rum.SetRumsnamn(namn);
  rum.SetTransmission(transmission);
  rum.SetInfiltrationEffekt(infiltration);
  rum.SetTilluftsEffekt(tilluft);
  rum.SetAntalLikaRum(1);
  for (std::size_t i = 0; i < radiatorer.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    rum.SetRadiatorBeteckning(k, radiatorer[i].beteckning);
    rum.SetRadiatorEffekt(k, radiatorer[i].vald);
    rum.SetRadiatorMaxEffekt(k, radiatorer[i].max);
  }
  return rum;
}

// "Rum 3", "R12": a numbered name.
std::string Numrerad(std::string namn, int nr) {
  namn += std::to_string(nr);
  return namn;
}

class Resultat : public ::testing::Test {
 protected:
  Resultat() { Matt(printer); }

  void Skriv(const std::vector<IndataPost>& rum) {
    std::vector<IndataPost> poster{Allmant()};
    poster.insert(poster.end(), rum.begin(), rum.end());
    projekt.Skriv(poster);
  }
  void SkrivUt() { SkrivUtResultat(printer, projekt.Val(), fonster); }

  // (x, text) of every text on the line at y of page `sida`.
  std::vector<std::pair<int, std::string>> Linje(int y, int sida = 1) const {
    std::vector<std::pair<int, std::string>> texter;
    for (const PrintedText& t : Rad(printer, sida, y)) texter.emplace_back(t.x, t.text);
    return texter;
  }

  Projekt projekt;
  plat::ScriptedPrinter printer;
  ResultatFonster fonster{1, ',', {"Summa 1", "Summa 2", "Summa 3"}, {"12 000", "85", "kWh/m²"}};
};

using L = std::vector<std::pair<int, std::string>>;

TEST_F(Resultat, HeadingsStandInTheirColumnsBelowTheGeneralData) {
  Skriv({Rum("Kök", "1000", "200", "100")});
  SkrivUt();
  EXPECT_EQ(printer.jobs, 1);
  EXPECT_EQ(Linje(kRad), (L{{K0, "KALORVIK"}, {2104, "RESULTAT"}, {K11, "sida 1"}}));
  EXPECT_EQ(Linje(9 * kRad), (L{{K0, "Rumsnamn"},
                                {K1, "Transm"},
                                {K2, "Infiltration"},
                                {K5, "Tilluft"},
                                {K7, "Total"},
                                {K6, "Dim"},
                                {K8, "Summa"},
                                {K9, "Radiatorval"}}));
  EXPECT_EQ(Linje(10 * kRad), (L{{K1, "effekt"},
                                 {K2, "effekt"},
                                 {K5, "effekt"},
                                 {K7, "effekt"},
                                 {K6, "grad"},
                                 {K8, "radiator"},
                                 {K9, "Typ, vald effekt, (max effekt)"}}));
  EXPECT_EQ(Linje(11 * kRad), (L{{K1, "W"},
                                 {K2, "W"},
                                 {K5, "W"},
                                 {K7, "W"},
                                 {K6, "%"},
                                 {K8, "W"},
                                 {K9, "# = uteluftdon bakom radiator"}}));
}

TEST_F(Resultat, ARoomLineHoldsItsPowersItsTotalItsMarginAndItsRadiators) {
  IndataPost kok =
      Rum("Kök", "1000", "200", "100", {{"Purmo C22", "", "800"}, {"Purmo C11", "700", "600"}});
  kok.SetRumsBredd("3,5");
  kok.SetRumsLangd("4");
  kok.SetAntalLikaRum(2);
  kok.SetInfo("Fönster mot norr");
  Skriv({kok});
  SkrivUt();
  // T = 1300; D = 800 + min(700, 600) = 1400; S = 1400; 1300 / 14 m² = 92.86.
  EXPECT_EQ(Linje(kForstaRum), (L{{K0, "Kök"},
                                  {K1, "1000"},
                                  {K2, "200"},
                                  {K5, "100"},
                                  {K7, "1300"},
                                  {K6, "7.7"},
                                  {K8, "1400 (1400)"},
                                  {K9, "Purmo C22, (800 W)"}}));
  EXPECT_EQ(Linje(kForstaRum + kRad),
            (L{{K0, "2 st"}, {K7, "93 W/m²"}, {K9, "Purmo C11, 700 W, (600 W)"}}));
  EXPECT_EQ(Linje(kForstaRum + 2 * kRad), (L{{K0, "Info:"}, {K1, "Fönster mot norr"}}));
  EXPECT_EQ(Forsta(printer, "Kök")->size, 10);
}

TEST_F(Resultat, TheInfiltrationMethodDecidesTheInfiltrationColumnAndTheTotal) {
  struct Fall {
    int metod;
    bool infiltration;
    std::string total;
  };
  for (const Fall& fall : {Fall{0, false, "1100"}, Fall{1, true, "1300"}, Fall{2, true, "1300"},
                           Fall{-1, false, "1100"}}) {
    Skriv({Rum("Kök", "1000", "200", "100")});
    fonster.InfiltrationMetod = fall.metod;
    SkrivUt();
    EXPECT_EQ(Forsta(printer, "200").has_value(), fall.infiltration) << fall.metod;
    ASSERT_TRUE(Forsta(printer, fall.total)) << fall.metod;
    EXPECT_EQ(Forsta(printer, fall.total)->x, K7);
  }
}

// A file written elsewhere may leave a radiator slot empty before named ones: every named
// radiator is listed and counted in the room's sums, as the room page shows them.
TEST_F(Resultat, RadiatorsAfterAnEmptySlotAreListedAndCounted) {
  IndataPost rum = Rum("Hall", "1400", "0", "0",
                       {{"Panel A", "501", "601"},
                        {"", "", "300"},
                        {"Panel C", "", "403"},
                        {"Panel D", "604", "700"}});
  Skriv({rum, Rum("Tom", "500", "0", "0")});
  SkrivUt();
  EXPECT_EQ(Linje(kForstaRum), (L{{K0, "Hall"},
                                  {K1, "1400"},
                                  {K2, "0"},
                                  {K5, "0"},
                                  {K7, "1400"},
                                  {K6, "7.7"},
                                  {K8, "1508 (1704)"},
                                  {K9, "Panel A, 501 W, (601 W)"}}));
  EXPECT_EQ(Linje(kForstaRum + kRad), (L{{K9, "Panel C, (403 W)"}}));
  EXPECT_EQ(Linje(kForstaRum + 2 * kRad), (L{{K9, "Panel D, 604 W, (700 W)"}}));
  // A room without radiators: its block ends one line below its line, and a blank line
  // stands before the next room.
  const int tom = kForstaRum + 4 * kRad;
  EXPECT_EQ(
      Linje(tom),
      (L{{K0, "Tom"}, {K1, "500"}, {K2, "0"}, {K5, "0"}, {K7, "500"}, {K6, "0.0"}, {K8, "0 (0)"}}));
  // The project sums count every slot with an output, whatever the designation.
  EXPECT_EQ(Linje(tom + 6 * kRad), (L{{K0, "Radiatoreffekt använd:"}, {K5, "1808 W"}}));
  EXPECT_EQ(Linje(tom + 7 * kRad), (L{{K0, "Radiatoreffekt installerad max:"}, {K5, "2004 W"}}));
}

TEST_F(Resultat, AVentCountsTheChosenOutputInTheRoomAndTheGreaterInTheProject) {
  IndataPost med = Rum("Med", "1000", "0", "0", {{"R", "900", "1200"}});
  med.SetUteluftdon(true);
  med.SetAntalLikaRum(3);
  IndataPost utan = Rum("Utan", "1000", "0", "0", {{"R", "1300", "1200"}});
  utan.SetAntalLikaRum(2);
  Skriv({med, utan});
  SkrivUt();
  EXPECT_EQ(Forsta(printer, "# R, 900 W, (1200 W)")->x, K9);
  EXPECT_EQ(Forsta(printer, "900 (1200)")->x, K8);
  EXPECT_EQ(Forsta(printer, "1200 (1200)")->x, K8);
  // Used: 1300 × 2 without a vent, plus 1200 × 3 behind one; installed 1200 × 5.
  const auto anvand = Forsta(printer, "Radiatoreffekt använd:");
  ASSERT_TRUE(anvand);
  EXPECT_EQ(Linje(anvand->y),
            (L{{K0, "Radiatoreffekt använd:"},
               {K5, "6200 W inkl. effekt för uteluftsdon där angiven effek anses som maxeffekt"}}));
  EXPECT_EQ(Linje(anvand->y + kRad), (L{{K0, "Radiatoreffekt installerad max:"}, {K5, "6000 W"}}));
}

TEST_F(Resultat, TheEndBlockPrintsTheMemosAsTheyStand) {
  Skriv({Rum("Kök", "1000", "0", "0")});
  fonster.KWhYear = {"12 000 kWh"};
  SkrivUt();
  // The room line and its block below it, then two lines down.
  const int y = kForstaRum + 3 * kRad;
  EXPECT_EQ(Linje(y), (L{{K0, "Summa 1"}, {K5, "Årsenergibehov = "}, {K8, "12 000 kWh"}}));
  EXPECT_EQ(Linje(y + kRad), (L{{K0, "Summa 2"}}));
  EXPECT_EQ(Linje(y + 2 * kRad), (L{{K0, "Summa 3"}}));
  EXPECT_EQ(Linje(y + 3 * kRad), (L{{K0, "Radiatoreffekt använd:"}, {K5, "0 W"}}));
}

TEST_F(Resultat, ThirdEnergyLineStandsUnderTheLabel) {
  Skriv({Rum("Kök", "1000", "0", "0")});
  SkrivUt();
  EXPECT_EQ(Forsta(printer, "12 000")->x, K8);
  EXPECT_EQ(Forsta(printer, "85")->x, K8);
  EXPECT_EQ(Forsta(printer, "kWh/m²")->x, K5);
}

// Rooms without radiators take two lines each, so n rooms put the end block's first line at
// 14 + 2n line heights; its five lines fit when they end above the printable height.
TEST_F(Resultat, AnEndBlockThatDoesNotFitGoesOnANewPageUnderTheBannerAndTheTitle) {
  struct Fall {
    int rum;
    int hojd;
    int sida;
  };
  const Fall fall[] = {
      {28, 6800, 2},
      {26, 66 * kRad + 5 * kRad + 1, 1},
      {26, 66 * kRad + 5 * kRad, 2},
  };
  constexpr int K4 = 2104;
  for (const Fall& f : fall) {
    SCOPED_TRACE(std::to_string(f.rum) + " rooms, height " + std::to_string(f.hojd));
    printer = plat::ScriptedPrinter();
    Matt(printer);
    printer.heightPx = f.hojd;
    std::vector<IndataPost> rum;
    for (int i = 1; i <= f.rum; ++i) rum.push_back(Rum(Numrerad("Rum ", i), "100", "0", "0"));
    Skriv(rum);
    SkrivUt();
    EXPECT_EQ(printer.page, f.sida);
    EXPECT_EQ(Forsta(printer, "Rum " + std::to_string(f.rum))->page, 1);
    const PrintedText sista = *Forsta(printer, "Radiatoreffekt installerad max:");
    EXPECT_EQ(sista.page, f.sida);
    EXPECT_LE(sista.y + kRad, f.hojd);
    if (f.sida == 1) continue;
    EXPECT_EQ(Linje(kRad, 2), (L{{K0, "KALORVIK"}, {K4, "RESULTAT"}, {K11, "sida 2"}}));
    EXPECT_EQ(Linje(3 * kRad, 2), (L{{K0, "Summa 1"}, {K5, "Årsenergibehov = "}, {K8, "12 000"}}));
    EXPECT_EQ(Linje(6 * kRad, 2), (L{{K0, "Radiatoreffekt använd:"}, {K5, "0 W"}}));
    EXPECT_EQ(sista.y, 7 * kRad);
  }
}

TEST_F(Resultat, RoomsGoOnOnANewPageUnderTheHeadingsWithoutTheBanner) {
  std::vector<IndataPost> rum;
  for (int i = 1; i <= 40; ++i) rum.push_back(Rum(Numrerad("Rum ", i), "100", "0", "0"));
  Skriv(rum);
  SkrivUt();
  EXPECT_GT(printer.page, 1);
  // Page 2: its number on the first line, the headings at 3 to 5 lines, the room at 7.
  EXPECT_EQ(Linje(kRad, 2), (L{{K11, "sida 2"}}));
  EXPECT_EQ(Linje(3 * kRad, 2).front(), (std::pair<int, std::string>{K0, "Rumsnamn"}));
  EXPECT_EQ(Linje(5 * kRad, 2).back(),
            (std::pair<int, std::string>{K9, "# = uteluftdon bakom radiator"}));
  ASSERT_FALSE(Linje(7 * kRad, 2).empty());
  EXPECT_EQ(Linje(7 * kRad, 2).front().first, K0);
  EXPECT_EQ(Alla(printer, "KALORVIK").size(), 1u);
  // No room line on page 1 stands at or below the reserve of four lines.
  for (const PrintedText& t : printer.printed)
    if (t.page == 1 && t.x == K0 && t.text.rfind("Rum ", 0) == 0) {
      EXPECT_LT(t.y, 6800 - 4 * kRad);
    }
}

TEST_F(Resultat, ARadiatorLineAtTheReserveBreaksThePageEvenAsTheRoomsLast) {
  std::vector<Radiator> tjugo;
  for (int k = 1; k <= 20; ++k) tjugo.push_back({Numrerad("R", k), "", "100"});
  std::vector<IndataPost> rum;
  for (int i = 1; i <= 3; ++i) rum.push_back(Rum(Numrerad("Rum ", i), "2000", "0", "0", tjugo));
  Skriv(rum);
  SkrivUt();
  // Every radiator line of slots 1 to 19 is followed by the test: none stands at or below
  // the reserve of three lines, and a page goes on with its headings.
  for (const PrintedText& t : printer.printed)
    if (t.x == K9 && t.text.rfind("R", 0) == 0 && t.text != "Radiatorval") {
      EXPECT_LT(t.y, 6800 - 3 * kRad) << t.text;
    }
  EXPECT_GE(printer.page, 2);
  EXPECT_EQ(Linje(3 * kRad, 2).front().second, "Rumsnamn");
}

TEST_F(Resultat, TheTwentiethRadiatorLineIsNotFollowedByAPageTest) {
  // The first room's radiator lines fill lines 13 to 32; each page height puts the reserve of
  // three lines just after the last of them. After slot 19 the page breaks at once and the
  // next room follows the headings of page 2 one step down; after slot 20 it is the next
  // room's own test that breaks, and the room stands right under the headings. A room whose
  // slot 1 is empty prints its radiators as the room page shows them, so the one of slot 20
  // is its nineteenth line and the page test follows it.
  struct Fall {
    int forsta;  // the first slot filled, the ones before it empty
    int radiatorer;
    int hojd;
    int nastaRum;
  };
  for (const Fall& fall :
       {Fall{1, 19, 3300, 8 * kRad}, Fall{1, 20, 3400, 7 * kRad}, Fall{2, 19, 3300, 8 * kRad}}) {
    SCOPED_TRACE("from slot " + std::to_string(fall.forsta));
    printer.heightPx = fall.hojd;
    std::vector<Radiator> radiatorer(static_cast<std::size_t>(fall.forsta - 1));
    for (int k = 1; k <= fall.radiatorer; ++k) radiatorer.push_back({Numrerad("R", k), "", "100"});
    Skriv({Rum("Stor", "2000", "0", "0", radiatorer), Rum("Liten", "100", "0", "0")});
    SkrivUt();
    const auto liten = Forsta(printer, "Liten");
    ASSERT_TRUE(liten);
    EXPECT_EQ(liten->page, 2) << fall.radiatorer;
    EXPECT_EQ(liten->y, fall.nastaRum) << fall.radiatorer;
    EXPECT_EQ(Alla(printer, "Rumsnamn").size(), 2u) << "one page break only";
  }
}

TEST_F(Resultat, AProjectNameWithAPointIsReadByItsFullName) {
  Projekt hus("Hus 2.1");
  hus.Skriv({Allmant(), Rum("Kök", "1000", "0", "0")});
  SkrivUtResultat(printer, hus.Val(), fonster);
  EXPECT_TRUE(Forsta(printer, hus.projektFilNamn + ".kdi"));
  EXPECT_EQ(printer.title, "Hus 2.1");
}

TEST_F(Resultat, AnOutputThatDoesNotConvertFailsBeforeTheJobBegins) {
  Skriv({Rum("Kök", "1000", "0", "0", {{"R", "", "x12"}})});
  EXPECT_THROW(SkrivUt(), plat::ConvertError);
  EXPECT_EQ(printer.jobs, 0);
  EXPECT_TRUE(printer.printed.empty());
}

TEST_F(Resultat, APowerThatDoesNotConvertEndsTheJobWithThePagesPrinted) {
  Skriv({Rum("Kök", "1000", "0", "0"), Rum("Hall", "", "0", "0")});
  EXPECT_THROW(SkrivUt(), plat::ConvertError);
  EXPECT_FALSE(printer.Printing());
  EXPECT_EQ(printer.jobs, 1);
  EXPECT_TRUE(Forsta(printer, "Kök"));
  EXPECT_FALSE(Forsta(printer, "Radiatoreffekt använd:"));
}

TEST_F(Resultat, AFileOfGeneralDataAloneFailsAtTheFirstRoomAfterTheHeadings) {
  projekt.Skriv({Allmant()});
  EXPECT_THROW(SkrivUt(), plat::IoError);
  EXPECT_EQ(printer.jobs, 1);
  EXPECT_TRUE(Forsta(printer, "Rumsnamn"));
  EXPECT_FALSE(Forsta(printer, "Radiatoreffekt använd:"));
}

TEST_F(Resultat, AMissingProjectFilePrintsNothing) {
  EXPECT_THROW(SkrivUt(), plat::IoError);
  EXPECT_EQ(printer.jobs, 0);
}

TEST_F(Resultat, SumsOfManyLargeRoomsDoNotOverflow) {
  // 20 radiators of 99 999 W in 2 000 identical rooms: 4 billion watts, beyond 32 bits.
  std::vector<Radiator> tjugo(20, Radiator{"R", "", "99999"});
  IndataPost stor = Rum("Hall", "9999999", "0", "9999999", tjugo);
  stor.SetAntalLikaRum(2000);
  Skriv({stor});
  SkrivUt();
  EXPECT_TRUE(Forsta(printer, "19999998"));
  EXPECT_TRUE(Forsta(printer, "1999980 (1999980)"));
  EXPECT_EQ(Alla(printer, "3999960000 W").size(), 2u);
}

TEST_F(Resultat, AWidthThatDoesNotConvertGivesNoAreaAndNoSecondLine) {
  IndataPost a = Rum("A", "1000", "0", "0");
  a.SetRumsBredd("4.0");
  a.SetRumsLangd("2,5");
  IndataPost b = Rum("B", "1000", "0", "0");
  b.SetRumsBredd("bred");
  b.SetRumsLangd("2");
  Skriv({a, b});
  SkrivUt();
  // Both separators are read under the one in force: 4 × 2.5 m² give 100 W/m².
  EXPECT_EQ(Forsta(printer, "100 W/m²")->y, kForstaRum + kRad);
  EXPECT_EQ(Forsta(printer, "B")->y, kForstaRum + 3 * kRad);
  EXPECT_EQ(Alla(printer, "100 W/m²").size(), 1u);
}

}  // namespace
