// The input-data report on a recording printer whose line is 95 pixels high.
#include "reports/skriv_ut_indata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <vector>

#include "platform/errors.h"
#include "utskrift_test_stod.h"

using namespace utskrift_test;
using plat::PrintedText;

namespace {

// Every expected y below is a multiple of this line height, so PaRad(n) looks at y = n * 95.
constexpr int kRad = 95;
// Kolumn[i] of the report's columns at 23.645321 pixels per millimetre.
constexpr std::array<int, 13> kKolumn = {331,  1111, 1182, 1844, 2104, 2388, 2648,
                                         3003, 3287, 3570, 3878, 4303, 4422};

// A room with flow 25 and supply temperature 18, which print together as "25, 18°C" in column 10.
// With a count of 1, no count line is printed.
project::IndataPost Rum(const std::string& namn) {
  project::IndataPost rum;
  rum.SetRumsnamn(namn);
  rum.SetFlow("25");
  rum.SetTilluftsTempRum("18");
  rum.SetAntalLikaRum(1);
  return rum;
}

// Fills surface slot k with a name and fixed values, which appear in column 1 and columns 3 to 9
// of the surface's line.
void Yta(project::IndataPost& rum, int k, const std::string& namn) {
  rum.SetHuvudyta(k, namn);
  rum.SetAntal(k, "1");
  rum.SetBredd(k, "3");
  rum.SetHojd(k, "2,5");
  rum.SetUVarde(k, "0,3");
  rum.SetTempInne(k, "20");
  rum.SetTempUte(k, "-18");
  rum.SetPaslag(k, "0");
}

// A room "Rum" with `ytor` surfaces, `antal` identical rooms and an infiltration flow; with
// `storlek`, also its length, width and height.
project::IndataPost RumMedYtor(int ytor, int antal, bool storlek) {
  project::IndataPost rum = Rum("Rum");
  for (int k = 1; k <= ytor; ++k) Yta(rum, k, "Yta " + std::to_string(k));
  rum.SetAntalLikaRum(antal);
  // The sizes are set only on request; under method 1 they print as "4x3x2,4 m" on a line of their
  // own below the room line.
  if (storlek) {
    rum.SetRumsLangd("4");
    rum.SetRumsBredd("3");
    rum.SetRumsHojd("2,4");
  }
  rum.SetInfiltrationsFlow("5");
  return rum;
}

class Indata : public ::testing::Test {
 protected:
  Indata() { Matt(printer); }

  reports::IndataFonstervarden Fonster(int metod) const {
    reports::IndataFonstervarden f;
    f.InfiltrationsMetod = metod;
    f.TilloppTemp = "55";
    f.ReturTemp = "45";
    f.RumsTemp = "20";
    f.YearMedelTemp = "7";
    f.HeatTo = "17";
    f.Separator = ',';  // a comma locale: sizes stored with points show commas
    return f;
  }

  void SkrivUt(const std::vector<project::IndataPost>& rum, int metod, int radavst = 10) {
    std::vector<project::IndataPost> poster = {post0};
    poster.insert(poster.end(), rum.begin(), rum.end());
    projekt.Skriv(poster);
    reports::SkrivUtIndata(printer, projekt.Val(10, radavst), Fonster(metod));
  }

  // The texts of the line `rader` line heights from the top of page `sida`.
  std::vector<std::pair<int, std::string>> PaRad(int rader, int sida = 1) const {
    std::vector<std::pair<int, std::string>> linje;
    for (const PrintedText& t : Rad(printer, sida, rader * kRad)) linje.emplace_back(t.x, t.text);
    return linje;
  }

  // No two texts start at the same place: nothing is printed over something else.
  void IngetOverTryck() const {
    // The key is (page, x, y). emplace returns false on a duplicate, and det then points at the
    // text already stored there, so a failure names both texts.
    std::map<std::tuple<int, int, int>, std::string> platser;
    for (const PrintedText& t : printer.printed) {
      const auto [det, ny] = platser.emplace(std::make_tuple(t.page, t.x, t.y), t.text);
      EXPECT_TRUE(ny) << "\"" << t.text << "\" over \"" << det->second << "\" on page " << t.page
                      << " at line " << t.y / kRad;
    }
  }

  project::IndataPost post0 = Allmant();
  Projekt projekt;
  plat::ScriptedPrinter printer;
};

using Linje = std::vector<std::pair<int, std::string>>;

TEST_F(Indata, HeadOfTheFirstPageUnderEachMethod) {
  // Method 1 quotes the 0,5 and method 2 the 0,1 in their infiltration texts.
  post0.SetInfiltration("0,5");
  post0.SetInfiltrationFoD("0,1");
  struct Fall {
    int metod;
    std::string infiltration;
    std::string lxbxh;
    std::string enhet;
  };
  // Method -1 stands for an unknown method: neither an infiltration text nor an infiltration unit
  // is printed for it.
  for (const Fall& fall :
       {Fall{0, "Inget", "", "inget"}, Fall{1, "På 0,5 omsättningar", "LxBxH", "l/s"},
        Fall{2, "På 0,1 l/s och löpmeter karm Fönster och Dörrar", "", "l/s"},
        Fall{-1, "", "", ""}}) {
    // Only the printed texts are cleared between cases, so Forsta and PaRad see nothing from an
    // earlier run.
    printer.printed.clear();
    SkrivUt({Rum("Kök")}, fall.metod);
    EXPECT_EQ(Forsta(printer, "INDATA")->x, kKolumn[4]);
    Linje infiltration = {{kKolumn[0], "Infiltration data:"}};
    if (!fall.infiltration.empty()) infiltration.emplace_back(kKolumn[1], fall.infiltration);
    EXPECT_EQ(PaRad(7), infiltration) << fall.metod;
    EXPECT_EQ(PaRad(8), (Linje{{kKolumn[0], "Systemtemp.värme"},
                               {kKolumn[1], "55/45/20 (Tillopp/Retur/Rum)"}}));
    EXPECT_EQ(PaRad(9),
              (Linje{{kKolumn[0], "Årsmedeltemp"},
                     {kKolumn[1], "7 grader   Anläggning i drift till utetemperatur 17 grader"}}));
    EXPECT_EQ(PaRad(12), (Linje{{kKolumn[0], "Rumsnamn"},
                                {kKolumn[1], "Ytor"},
                                {kKolumn[3], "Antal"},
                                {kKolumn[4], "Bredd"},
                                {kKolumn[5], "Höjd"},
                                {kKolumn[6], "U-värde"},
                                {kKolumn[7], "Temp."},
                                {kKolumn[8], "Temp."},
                                {kKolumn[9], "Påslag"},
                                {kKolumn[10], "Tilluft"},
                                {kKolumn[11], "Infiltration"}}));
    Linje rad2;
    // "LxBxH" heads column 0 only under method 1. The unit in column 11 is "inget" for method 0,
    // "l/s" for methods 1 and 2, and absent for -1.
    if (!fall.lxbxh.empty()) rad2.emplace_back(kKolumn[0], fall.lxbxh);
    rad2.insert(rad2.end(), {{kKolumn[2], "Delytor"},
                             {kKolumn[3], "st"},
                             {kKolumn[4], "m"},
                             {kKolumn[5], "m"},
                             {kKolumn[6], "W/m²"},
                             {kKolumn[7], "inne"},
                             {kKolumn[8], "ute"},
                             {kKolumn[9], "  %"},
                             {kKolumn[10], "l/s, °C"}});
    if (!fall.enhet.empty()) rad2.emplace_back(kKolumn[11], fall.enhet);
    EXPECT_EQ(PaRad(13), rad2) << fall.metod;
    Linje rum = {{kKolumn[0], "Kök"}, {kKolumn[10], "25, 18°C"}};
    // Under method 2 the room line also shows the frame length; Rum sets none, so it reads "  (0
    // m)".
    if (fall.metod == 2) rum.emplace_back(kKolumn[11], "  (0 m)");
    EXPECT_EQ(PaRad(15), rum) << fall.metod;
  }
}

TEST_F(Indata, LinesBelowTheRoomLineByMethod) {
  project::IndataPost rum = Rum("Sovrum");
  rum.SetAntalLikaRum(3);
  rum.SetInfiltrationsFlow("2");
  rum.SetLopmeterKarm(17);
  // The sizes are stored with points; under the comma separator they print as "5,2x4x2,5 m".
  rum.SetRumsLangd("5.2");
  rum.SetRumsBredd("4");
  rum.SetRumsHojd("2.5");

  // Method 0: there is no infiltration figure or size line, so the count of 3 goes directly below
  // the room line.
  SkrivUt({rum}, 0);
  EXPECT_EQ(PaRad(15), (Linje{{kKolumn[0], "Sovrum"}, {kKolumn[10], "25, 18°C"}}));
  EXPECT_EQ(PaRad(16), (Linje{{kKolumn[0], "3 st"}}));

  printer.printed.clear();
  SkrivUt({rum}, 1);
  EXPECT_EQ(PaRad(15),
            (Linje{{kKolumn[0], "Sovrum"}, {kKolumn[10], "25, 18°C"}, {kKolumn[12], "2"}}));
  EXPECT_EQ(PaRad(16), (Linje{{kKolumn[0], "5,2x4x2,5 m"}}));
  EXPECT_EQ(PaRad(17), (Linje{{kKolumn[0], "3 st"}}));

  printer.printed.clear();
  SkrivUt({rum}, 2);
  EXPECT_EQ(PaRad(15),
            (Linje{{kKolumn[0], "Sovrum"}, {kKolumn[10], "25, 18°C"}, {kKolumn[11], "2  (17 m)"}}));
  EXPECT_TRUE(PaRad(16).empty());
  EXPECT_EQ(PaRad(17), (Linje{{kKolumn[0], "3 st"}}));
}

TEST_F(Indata, CountLineOnlyWhenTheCountIsNotOneAndEmptySupplyAirKeepsItsPunctuation) {
  project::IndataPost ett = Rum("Ett");
  project::IndataPost noll = Rum("Noll");
  // A count of 0 still gets a "0 st" line one line below the room. An empty flow and an empty
  // temperature leave only ", °C" in column 10.
  noll.SetAntalLikaRum(0);
  noll.SetFlow("");
  noll.SetTilluftsTempRum("");
  SkrivUt({ett, noll}, 0);
  EXPECT_TRUE(Alla(printer, "1 st").empty());
  EXPECT_EQ(Forsta(printer, "0 st")->y, Forsta(printer, "Noll")->y + kRad);
  EXPECT_EQ(Forsta(printer, ", °C")->x, kKolumn[10]);
}

TEST_F(Indata, SurfacesFollowEachOtherAcrossEmptySlots) {
  project::IndataPost rum = Rum("Hall");
  Yta(rum, 1, "Yttervägg");
  Yta(rum, 2, "Fönster");
  rum.SetBredd(3, "9");  // sizes without a name print nothing
  rum.SetDelyta(4, "Dörr");
  rum.SetAntal(4, "2");
  SkrivUt({rum}, 0);
  EXPECT_EQ(PaRad(15), (Linje{{kKolumn[0], "Hall"},
                              {kKolumn[1], "Yttervägg"},
                              {kKolumn[3], "1"},
                              {kKolumn[4], "3"},
                              {kKolumn[5], "2,5"},
                              {kKolumn[6], "0,3"},
                              {kKolumn[7], "20"},
                              {kKolumn[8], "-18"},
                              {kKolumn[9], "0"},
                              {kKolumn[10], "25, 18°C"}}));
  EXPECT_EQ(Forsta(printer, "Fönster")->y, 16 * kRad);
  EXPECT_EQ(Forsta(printer, "Dörr")->y, 17 * kRad);
  EXPECT_EQ(Forsta(printer, "Dörr")->x, kKolumn[2]);
  EXPECT_TRUE(Alla(printer, "9").empty());
}

TEST_F(Indata, OneSurfaceUnderAirChangesThenSizeCountRemarkAndABlankLine) {
  project::IndataPost rum = Rum("Kontor");
  Yta(rum, 1, "Yttervägg");
  rum.SetAntalLikaRum(2);
  rum.SetRumsLangd("4");
  rum.SetRumsBredd("3");
  rum.SetRumsHojd("2,4");
  rum.SetInfo("Nytt golv");
  SkrivUt({rum, Rum("Nästa")}, 1);
  EXPECT_EQ(Forsta(printer, "Yttervägg")->y, 15 * kRad);
  EXPECT_EQ(Forsta(printer, "4x3x2,4 m")->y, 16 * kRad);
  EXPECT_EQ(Forsta(printer, "2 st")->y, 17 * kRad);
  EXPECT_EQ(PaRad(18), (Linje{{kKolumn[0], "Info:"}, {kKolumn[1], "Nytt golv"}}));
  EXPECT_TRUE(PaRad(19).empty());
  EXPECT_EQ(Forsta(printer, "Nästa")->y, 20 * kRad);
}

// Without a remark the room's block ends where its surfaces and the advance leave it; only a
// remark is pushed below the size and count lines.
TEST_F(Indata, WithoutARemarkTheNextRoomFollowsTheSurfacesAndTheAdvance) {
  struct Fall {
    const char* namn;
    int metod;
    int ytor;
    int antal;
    // For example, under the frame method the count line is on 17, one blank line follows, and the
    // next room is on 18.
    int nasta;  // the next room's line
  };
  const Fall fall[] = {
      {"frame method, one surface, a count", 2, 1, 3, 18},
      {"frame method, no surface, a count", 2, 0, 3, 18},
      {"air changes, one surface, a count", 1, 1, 2, 19},
      {"no method, no surface, a count", 0, 0, 3, 18},
  };
  for (const Fall& f : fall) {
    SCOPED_TRACE(f.namn);
    printer.printed.clear();
    const project::IndataPost rum = RumMedYtor(f.ytor, f.antal, false);
    SkrivUt({rum, Rum("Nästa")}, f.metod);
    EXPECT_EQ(Forsta(printer, "Nästa")->y, f.nasta * kRad);
    // The count line must stand above the next room, not beside or below it.
    EXPECT_LT(Forsta(printer, std::to_string(f.antal) + " st")->y, f.nasta * kRad);
    IngetOverTryck();
  }
}

// The remark stands on the line below the room's lowest line, whether a surface, the size or
// the count is lowest, and one blank line follows before the next room.
TEST_F(Indata, RemarkAndNextRoomFollowTheRoomsLowestLine) {
  struct Fall {
    const char* namn;
    int metod;
    int ytor;
    int antal;
    bool info;
    int nasta;  // the next room's line; the remark, when given, stands two lines above it
  };
  const Fall fall[] = {
      {"air changes, two surfaces, one room, a remark", 1, 2, 1, true, 19},
      {"air changes, two surfaces, one room", 1, 2, 1, false, 18},
      {"air changes, two surfaces, two rooms, a remark", 1, 2, 2, true, 20},
      {"air changes, one surface, one room, a remark", 1, 1, 1, true, 19},
      {"air changes, three surfaces, one room, a remark", 1, 3, 1, true, 20},
      {"air changes, three surfaces, two rooms, a remark", 1, 3, 2, true, 20},
      {"air changes, four surfaces, two rooms, a remark", 1, 4, 2, true, 21},
      {"no method, two surfaces, a count, a remark", 0, 2, 3, true, 19},
      {"no method, two surfaces, a count", 0, 2, 3, false, 18},
      {"frame method, two surfaces, a count, a remark", 2, 2, 3, true, 20},
  };
  for (const Fall& f : fall) {
    SCOPED_TRACE(f.namn);
    printer.printed.clear();
    project::IndataPost rum = RumMedYtor(f.ytor, f.antal, true);
    if (f.info) rum.SetInfo("Nytt golv");
    SkrivUt({rum, Rum("Nästa")}, f.metod);
    const int sista = f.nasta - 2;
    if (f.info) {
      EXPECT_EQ(PaRad(sista), (Linje{{kKolumn[0], "Info:"}, {kKolumn[1], "Nytt golv"}}));
    }
    // Every line from the room line down to the lowest line holds something, so the block has no
    // gap inside it.
    for (int rad = 15; rad <= sista; ++rad)
      EXPECT_FALSE(PaRad(rad).empty()) << "blank line " << rad;
    EXPECT_TRUE(PaRad(sista + 1).empty());
    EXPECT_EQ(Forsta(printer, "Nästa")->y, f.nasta * kRad);
    IngetOverTryck();
  }
}

TEST_F(Indata, ManySurfacesLeaveOneBlankLineAndWideSpacingLeavesThree) {
  project::IndataPost rum = Rum("Vardagsrum");
  for (int k = 1; k <= 4; ++k) Yta(rum, k, "Yta " + std::to_string(k));
  SkrivUt({rum, Rum("Nästa")}, 0);
  EXPECT_EQ(Forsta(printer, "Yta 4")->y, 18 * kRad);
  EXPECT_EQ(Forsta(printer, "Nästa")->y, 20 * kRad);

  printer.printed.clear();
  SkrivUt({rum, Rum("Nästa")}, 0, 20);
  // 190 is two line heights. With spacing 20 the room line moves to 13 * 95 + 380, and the next
  // room comes four lines below the last surface, leaving three blank lines.
  EXPECT_EQ(Forsta(printer, "Vardagsrum")->y, 13 * kRad + 2 * 190);
  EXPECT_EQ(Forsta(printer, "Nästa")->y, Forsta(printer, "Yta 4")->y + 2 * 190);
}

TEST_F(Indata, PageBreakInsideTheSurfacesRepeatsTheHeadingsNotTheRoom) {
  printer.heightPx = 2185;  // the fifth surface line reaches the reserve of three lines
  project::IndataPost rum = Rum("Stort rum");
  for (int k = 1; k <= 9; ++k) Yta(rum, k, "Yta " + std::to_string(k));
  SkrivUt({rum}, 0);
  EXPECT_EQ(Forsta(printer, "Yta 5")->page, 1);
  EXPECT_EQ(PaRad(1, 2), (Linje{{kKolumn[11], "sida 2"}}));
  EXPECT_EQ(PaRad(3, 2).front().second, "Rumsnamn");
  EXPECT_EQ(PaRad(4, 2).front().second, "Delytor");
  EXPECT_EQ(Forsta(printer, "Yta 6")->page, 2);
  EXPECT_EQ(Forsta(printer, "Yta 6")->y, 6 * kRad);
  // The room name, the banner and the title are each printed once, on page 1 only.
  EXPECT_EQ(Alla(printer, "Stort rum").size(), 1u);
  EXPECT_TRUE(Alla(printer, "INDATA").size() == 1 && Alla(printer, "KALORVIK").size() == 1);
  IngetOverTryck();
}

TEST_F(Indata, RoomThatWouldFallIntoTheReserveStartsTheNextPage) {
  printer.heightPx = 15 * kRad + 4 * kRad + 1;  // the second room line lands in the reserve
  SkrivUt({Rum("Första"), Rum("Andra")}, 0);
  EXPECT_EQ(Forsta(printer, "Första")->page, 1);
  EXPECT_EQ(Forsta(printer, "Andra")->page, 2);
  EXPECT_EQ(Forsta(printer, "Andra")->y, 6 * kRad);
  EXPECT_EQ(PaRad(3, 2).front().second, "Rumsnamn");
}

// Layouts where following the surface count alone would print a line over another.
TEST_F(Indata, NoLineIsPrintedOverAnother) {
  struct Fall {
    const char* namn;
    int metod;
    int ytor;
    int antal;
    // A non-zero height places the page break just after the last surface, so the remark must go
    // to the next page or below that surface.
    int hojd;  // printable height; 0 keeps the page long
  };
  const Fall fall[] = {
      {"no surfaces, air changes, a count and a remark", 1, 0, 2, 0},
      {"no surfaces, no method, a count and a remark", 0, 0, 3, 0},
      {"one surface, frame method, a count and a remark", 2, 1, 3, 0},
      {"break after the last surface, then the remark", 0, 3, 1, 18 * kRad + 3 * kRad},
      {"break after the last surface, frame method", 2, 2, 2, 17 * kRad + 3 * kRad},
  };
  for (const Fall& f : fall) {
    SCOPED_TRACE(f.namn);
    // A fresh printer is measured again for each case, so no height or page left by an earlier
    // case carries over.
    printer = plat::ScriptedPrinter();
    Matt(printer);
    if (f.hojd != 0) printer.heightPx = f.hojd;
    project::IndataPost rum = RumMedYtor(f.ytor, f.antal, true);
    rum.SetInfo("Anmärkning");
    SkrivUt({rum, Rum("Nästa")}, f.metod);
    IngetOverTryck();
    const PrintedText info = *Forsta(printer, "Info:");
    const PrintedText nasta = *Forsta(printer, "Nästa");
    // The next room must come after the remark, either lower on the same page or on a later page.
    EXPECT_TRUE(nasta.page > info.page || nasta.y > info.y);
    EXPECT_FALSE(Alla(printer, "Anmärkning").empty());
  }
}

// With the general post alone, the headings are printed before the report throws, and the one job
// begun is still ended.
TEST_F(Indata, AFileWithoutRoomsFailsAfterTheHeadingsAndEndsTheJob) {
  projekt.Skriv({post0});
  EXPECT_THROW(reports::SkrivUtIndata(printer, projekt.Val(), Fonster(0)), plat::PlatformError);
  EXPECT_FALSE(printer.printing);
  EXPECT_EQ(printer.jobs, 1);
  EXPECT_TRUE(Forsta(printer, "Delytor").has_value());
}

TEST_F(Indata, AMissingProjectFileFailsBeforeTheJobBegins) {
  // No project was written, so the report throws before any job starts or any text is printed.
  EXPECT_THROW(reports::SkrivUtIndata(printer, projekt.Val(), Fonster(0)), plat::PlatformError);
  EXPECT_EQ(printer.jobs, 0);
  EXPECT_TRUE(printer.printed.empty());
}

}  // namespace
