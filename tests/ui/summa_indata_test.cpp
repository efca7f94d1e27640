// The summary's input view: every room's supply air, infiltration and size on its first row
// and its surfaces one a row, under each infiltration method.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "summa_projekt.h"
#include "ui/main_window/grids/summa_grid.h"

using namespace summa_projekt;
using namespace summa_grid;

namespace {

// Row 0 holds the headings and row 1 the units, so rooms start on row 2. The zero-filled record
// utanYtor gets only a name, a flow and a supply temperature and has no surfaces, which puts Rum3
// on row 5.
TEST(SummaIndata, RoomsWithTheirSurfacesBelow) {
  Bytes utanYtor(projekt_fil::kPost, 0);
  projekt_fil::Put(utanYtor, projekt_fil::kRumsnamn, "Utan ytor");
  // The flow is stored with a decimal point; the supply-air cell shows it with a comma, followed
  // by the temperature, as "12,5, 17°".
  projekt_fil::Put(utanYtor, projekt_fil::kFlow, "12.5");
  projekt_fil::Put(utanYtor, rums_fil::kTilluftsTempRum, "17");
  // Allmant() leaves infiltration method 1, which is why the memo reads the 0,5 air changes text.
  Summa o({Allmant(), rums_fil::EnkeltRum("1 Hall"), utanYtor, rums_fil::Rum3()});
  o.Visa(0);
  TForm1& f = o.f();
  EXPECT_EQ(f.StringGrid2.ColCount(), kIndataKolumner);
  EXPECT_EQ(o.Cell(kHuvudyta, 0), "Huvudytor");
  EXPECT_EQ(o.Cell(kUVarde, 1), "W/m²");
  EXPECT_EQ(o.Cell(kInfiltration, 1), "l/s");
  EXPECT_EQ(f.Memo1.Lines(), (std::vector<std::string>{"Infiltration på 0,5 omsättningar"}));

  const std::vector<std::string> hall = {"1",      "1",   "1 Hall", "Yttervägg", "",    "1",
                                         "4",      "2,5", "0,3",    "20",        "-14", "0",
                                         "0, 18°", "",    "",       ""};
  for (int c = 0; c < kIndataKolumner; ++c) EXPECT_EQ(o.Cell(c, 2), hall[c]) << c;
  // One empty row after a room's surfaces; a room without surfaces takes one row.
  for (int c = 0; c < kIndataKolumner; ++c) EXPECT_EQ(o.Cell(c, 3), "") << c;
  EXPECT_EQ(o.Cell(kRumsnamn, 4), "Utan ytor");
  EXPECT_EQ(o.Cell(kTilluft, 4), "12,5, 17°");
  // The zero-filled record shows its count of like rooms as stored, "0", where Rum3 shows 2.
  EXPECT_EQ(o.Cell(kAntalLika, 4), "0");

  EXPECT_EQ(o.Cell(kNr, 5), "3");
  EXPECT_EQ(o.Cell(kAntalLika, 5), "2");
  EXPECT_EQ(o.Cell(kRumsnamn, 5), "3 Kök åäö");
  // The stored infiltration flow, the size and the remark stand only on the room's first row. Its
  // surfaces take rows 5 to 7.
  EXPECT_EQ(o.Cell(kInfiltration, 5), "4");
  EXPECT_EQ(o.Cell(kRumsmatt, 5), "Rummets mått 4x3x2,5 m");
  EXPECT_EQ(o.Cell(kInfo, 5), "Info");
  EXPECT_EQ(o.Cell(kDelyta, 6), "Fönster");
  // Surface rows below a room's first row carry no room number.
  EXPECT_EQ(o.Cell(kNr, 6), "");
  EXPECT_EQ(o.Cell(kHuvudyta, 7), "Golv");
  // Ten rows means the last is row 9, one below Rum3's empty row 8.
  EXPECT_EQ(f.StringGrid2.RowCount(), 10);
}

// Method 0 shows "inget" as the unit and leaves flow and size empty even for a valid 4 by 3 room.
// Method 1 shows both only when length and width are numbers, so an empty or "tre" width blanks
// both. Method 2 always shows the flow and gives the size without its height; an empty length
// leaves the size text bare.
TEST(SummaIndata, InfiltrationAndRoomSizeByMethod) {
  struct Fall {
    std::string metod;
    std::string langd;
    std::string bredd;
    std::string memo;
    std::string rubrik;
    std::string flode;
    std::string matt;
  };
  // "4.50" is shown as "4,5": the point becomes a comma and the trailing zero is dropped.
  const Fall fall[] = {
      {"0", "4", "3", "Ingen infiltration", "inget", "", ""},
      {"1", "4.50", "3", "Infiltration på 0,5 omsättningar", "l/s", "4",
       "Rummets mått 4,5x3x2,5 m"},
      {"1", "4", "", "Infiltration på 0,5 omsättningar", "l/s", "", ""},
      {"1", "4", "tre", "Infiltration på 0,5 omsättningar", "l/s", "", ""},
      {"2", "4", "3", "Infiltration 0,10 l/s och löpmeter karm Fönster och Dörr", "l/s", "4",
       "Rummets mått 4x3x"},
      {"2", "", "3", "Infiltration 0,10 l/s och löpmeter karm Fönster och Dörr", "l/s", "4",
       "Rummets mått "},
  };
  for (const Fall& c : fall) {
    SCOPED_TRACE(c.metod + " " + c.langd + " " + c.bredd);
    Bytes allmant = Allmant();
    projekt_fil::Put(allmant, projekt_fil::kInfiltrationTyp, c.metod);
    Bytes rum = rums_fil::EnkeltRum("A");
    Storlek(rum, c.langd, c.bredd);
    projekt_fil::Put(rum, rums_fil::kInfiltrationsFlow, "4");
    Summa o({allmant, rum});
    o.Visa(0);
    // No message is raised in any case here, including method 2 with an empty length.
    EXPECT_TRUE(o.backend().messages.empty());
    EXPECT_EQ(o.f().Memo1.Line(0), c.memo);
    EXPECT_EQ(o.Cell(kInfiltration, 1), c.rubrik);
    EXPECT_EQ(o.Cell(kInfiltration, 2), c.flode);
    EXPECT_EQ(o.Cell(kRumsmatt, 2), c.matt);
  }
}

// The rooms repeat the previous size, change one dimension, or break, and each row must show only
// its own room's size. "4.0" shows as "4" and "2,70" as "2,7". The room with width "tre" gets an
// empty cell, and the next room shows its size again.
TEST(SummaIndata, EachRoomShowsItsOwnSizeWhereRoomsShareOrChangeThem) {
  struct Fall {
    std::string langd;
    std::string bredd;
    std::string hojd;
    std::string matt;
  };
  const std::vector<Fall> fall = {
      {"4", "3", "2,5", "Rummets mått 4x3x2,5 m"},
      {"4", "3", "2,5", "Rummets mått 4x3x2,5 m"},
      {"4.0", "3", "2.5", "Rummets mått 4x3x2,5 m"},
      {"4", "tre", "2,5", ""},
      {"4", "3", "2,5", "Rummets mått 4x3x2,5 m"},
      {"4", "3", "2,70", "Rummets mått 4x3x2,7 m"},
      {"5,25", "3", "2,70", "Rummets mått 5,25x3x2,7 m"},
      {"4", "3", "2,5", "Rummets mått 4x3x2,5 m"},
  };
  std::vector<Bytes> poster = {Allmant()};
  for (const Fall& c : fall) {
    Bytes rum = rums_fil::EnkeltRum("A");
    Storlek(rum, c.langd, c.bredd, c.hojd);
    poster.push_back(rum);
  }
  Summa o(poster);
  o.Visa(0);
  EXPECT_TRUE(o.backend().messages.empty());
  // Each room takes its row and the empty row below.
  for (std::size_t i = 0; i < fall.size(); ++i)
    EXPECT_EQ(o.Cell(kRumsmatt, 2 + 2 * static_cast<int>(i)), fall[i].matt) << i;
}

// Under method 2, a width of "tre" stops the view with the decimal-number message and resets the
// cursor to Default. The room before stays on row 2, and the broken room's name is still written
// on row 4.
TEST(SummaIndata, UnderTheFrameMethodASizeThatIsNoNumberStopsTheView) {
  Bytes allmant = Allmant();
  projekt_fil::Put(allmant, projekt_fil::kInfiltrationTyp, "2");
  Bytes trasig = rums_fil::EnkeltRum("Trasig");
  Storlek(trasig, "4", "tre");
  Summa o({allmant, rums_fil::EnkeltRum("Hel"), trasig});
  o.Visa(0);
  EXPECT_EQ(o.backend().LastMessage(), "'tre' är inte ett giltigt decimaltal");
  EXPECT_EQ(o.backend().cursors.back(), plat::CursorShape::Default);
  EXPECT_EQ(o.Cell(kRumsnamn, 2), "Hel");
  EXPECT_EQ(o.Cell(kRumsnamn, 4), "Trasig");
}

TEST(SummaIndata, EveryRoomOfALargeProjectStandsInOrderAndABrokenOneEndsTheView) {
  // Enough rooms for the view to be built in several parts; sizes change every seventh room.
  constexpr int kRum = 1300;
  constexpr int kTrasigt = 1100;
  // For example, n from 1 to 6 gives "3,5", n=7 gives "4,5", n=34 gives "7,5" and n=35 wraps back
  // to "3,5".
  const auto langd = [](int n) { return std::to_string(3 + n / 7 % 5) + ",5"; };
  // The test runs once under method 1, where the broken width only blanks that room's size, and
  // once under method 2, where it ends the view.
  for (const std::string metod : {"1", "2"}) {
    SCOPED_TRACE(metod);
    Bytes allmant = Allmant();
    projekt_fil::Put(allmant, projekt_fil::kInfiltrationTyp, metod);
    std::vector<Bytes> poster = {allmant};
    for (int n = 1; n <= kRum; ++n) {
      Bytes rum = rums_fil::EnkeltRum("Rum " + std::to_string(n));
      // The frame method stops at a width that is no number; the other leaves its size out.
      Storlek(rum, langd(n), n == kTrasigt ? "tre" : "3");
      poster.push_back(rum);
    }
    Summa o(poster);
    o.Visa(0);
    const bool ram = metod == "2";
    EXPECT_EQ(o.backend().LastMessage(), ram ? "'tre' är inte ett giltigt decimaltal" : "");
    const int sista = ram ? kTrasigt : kRum;
    // Each room takes its row and the empty row below; the view ends on the broken room's row.
    EXPECT_EQ(o.f().StringGrid2.RowCount(), kForstaRad + 2 * sista + (ram ? 0 : 1));
    for (int n = 1; n <= sista; ++n) {
      const int rad = kForstaRad + 2 * (n - 1);
      // ASSERT stops at the first wrong row instead of reporting every later row of over a
      // thousand.
      ASSERT_EQ(o.Cell(kNr, rad), std::to_string(n));
      ASSERT_EQ(o.Cell(kRumsnamn, rad), "Rum " + std::to_string(n));
      // Method 2 rows omit the height, while method 1 rows show the full size with the default
      // height of 2,5.
      const std::string matt = n == kTrasigt ? ""
                               : ram        ? "Rummets mått " + langd(n) + "x3x"
                                            : "Rummets mått " + langd(n) + "x3x2,5 m";
      ASSERT_EQ(o.Cell(kRumsmatt, rad), matt) << n;
      ASSERT_EQ(o.Cell(kNr, rad + 1), "") << n;
    }
  }
}

}  // namespace
