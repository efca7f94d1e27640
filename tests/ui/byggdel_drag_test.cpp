/*
 * Tests dragging a building part from the name list (StringGrid4) onto the room's surface grid
 * (StringGrid1). SetUp writes five parts into the parts grid from row 2 on and their names into
 * the list. Tryck presses a list row and reports whether the application holds a pending drag from
 * the list; Dra then drags over a surface cell and drops, and returns false when either step
 * refuses. A dropped sub-surface (column 1) stores its U-value less that of the main surface above
 * it: 1,2 − 0,3 gives 0,9.
 */
#include <gtest/gtest.h>

#include "grid_hjalp.h"
#include "support/started_program.h"

using grid_hjalp::Las;
using grid_hjalp::Punkt;
using grid_hjalp::Rad;
using grid_hjalp::Rod;

namespace {

// The order matches the rows SetUp writes, so each value is also the part's list row.
enum Del { kYttervagg, kFonster, kInnervagg, kDorr, kTrasig };

class ByggdelDrag : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::vector<Rad> delar{{"Yttervägg", "0,3", "5", "3", "20", "-14", "5"},
                                 {"Fönster", "1,2", "1,2", "1,5", "18", "-14", ""},
                                 {"Innervägg", "0,5", "4", "2,5", "18", "", "10"},
                                 {"Dörr", "1,5", "0,9", "", "18", "-14", "0"},
                                 {"Trasig", "x", "1", "1", "18", "-14", "0"}};
    // The list holds one row per part, with the name in column 0 only.
    f.StringGrid4.SetRowCount(static_cast<int>(delar.size()));
    for (size_t i = 0; i < delar.size(); ++i) {
      // Part rows start at row 2 of the parts grid: name, U-value, two sizes, inside temperature,
      // outside temperature, surcharge.
      grid_hjalp::Skriv(f.StringGrid3, 2 + static_cast<int>(i), delar[i]);
      f.StringGrid4.SetCell(0, static_cast<int>(i), delar[i][0]);
    }
    f.TilluftsTempRum.SetText("18");
    // Cleared so that a test sees only the changes a drag makes.
    f.Projekt.DataChanges = false;
  }

  // Presses on the list and reports whether a drag began.
  bool Tryck(int listRow) {
    // Cleared first, so that a drag left pending from an earlier press cannot count as this one.
    p.program->App().ClearPendingDrag();
    const auto [x, y] = Punkt(f.StringGrid4, 0, listRow);
    f.StringGrid4.UserMouseDown(plat::MouseButton::Left, x, y);
    return p.program->App().PendingDrag() == &f.StringGrid4;
  }
  // Drags part `del` onto the surface cell; false when the drop was refused.
  bool Dra(int del, int col, int row) {
    if (!Tryck(del)) return false;
    const auto [x, y] = Punkt(g, col, row);
    if (!g.UserDragOver(f.StringGrid4, x, y)) return false;
    g.UserDragDrop(f.StringGrid4, x, y);
    return true;
  }

  StartedProgram p;
  // `f` and `g` are bound from `p`, so `p` must stay declared before them.
  TForm1& f = p.Form1();
  plat::StringGrid& g = f.StringGrid1;
};

TEST_F(ByggdelDrag,
       ASubSurfaceStoresItsUValueLessItsMainSurfacesAndTakesItsSurchargeAndTemperatures) {
  ASSERT_TRUE(Dra(kYttervagg, 0, 2));
  EXPECT_EQ(Las(g, 2), (Rad{"Yttervägg", "", "1", "5", "3", "0,3", "20", "-14", "5"}));
  ASSERT_TRUE(Dra(kFonster, 1, 3));
  // The window takes the wall's temperatures 20/−14 and its surcharge 5 in place of its own 18 and
  // "". Its U-value is 1,2 − 0,3.
  EXPECT_EQ(Las(g, 3), (Rad{"", "Fönster", "1", "1,2", "1,5", "0,9", "20", "-14", "5"}));
  EXPECT_TRUE(f.Projekt.DataChanges);
}

TEST_F(ByggdelDrag, ASubSurfaceWithoutAMainSurfaceAboveKeepsThePartsValues) {
  ASSERT_TRUE(Dra(kFonster, 1, 2));
  // With no main surface above, nothing is subtracted. The part's own 18 °C is kept, and its empty
  // surcharge becomes "0".
  EXPECT_EQ(Las(g, 2), (Rad{"", "Fönster", "1", "1,2", "1,5", "1,2", "18", "-14", "0"}));
}

TEST_F(ByggdelDrag, ANewSurfaceBelowTheFirstTakesTheRoomTemperature) {
  ASSERT_TRUE(Dra(kYttervagg, 0, 2));
  ASSERT_TRUE(Dra(kInnervagg, 0, 5));
  // The empty row 5 gets the 20 of the surface rows above, not the part's 18.
  EXPECT_EQ(g.Cell(6, 5), "20");
  g.SetCell(6, 6, "17");
  ASSERT_TRUE(Dra(kInnervagg, 0, 6));
  EXPECT_EQ(g.Cell(6, 6), "18") << "a row with its own temperature takes the part's";
}

TEST_F(ByggdelDrag, ReplacingAMainSurfaceKeepsItsSizesAndReBasesItsSubSurfaces) {
  grid_hjalp::Skriv(g, 2, {"Yttervägg", "", "2", "6", "3", "0,3", "21", "-14", "5"});
  grid_hjalp::Skriv(g, 3, {"", "Fönster", "1", "1,2", "1,5", "0,9", "21", "-14", "5"});
  grid_hjalp::Skriv(g, 4, {"", "Dörr", "1", "0,9", "2", "1,2", "21", "-14", "5"});
  grid_hjalp::Skriv(g, 6, {"", "Fönster", "1", "1", "1", "0,9", "21", "-14", "5"});
  ASSERT_TRUE(Dra(kInnervagg, 0, 2));
  // Count and sizes 2/6/3 and inside 21 °C stay. The U-value 0,5 and surcharge 10 come from the
  // new part.
  EXPECT_EQ(Las(g, 2), (Rad{"Innervägg", "", "2", "6", "3", "0,5", "21", "-14", "10"}));
  // Re-based on the new main U-value: 1,2 − 0,5 gives 0,7 for the window and 1,5 − 0,5 gives 1 for
  // the door. Each takes the new surcharge 10.
  EXPECT_EQ(Las(g, 3), (Rad{"", "Fönster", "1", "1,2", "1,5", "0,7", "21", "-14", "10"}));
  EXPECT_EQ(Las(g, 4), (Rad{"", "Dörr", "1", "0,9", "2", "1", "21", "-14", "10"}));
  // Row 5 is empty, so the window on row 6 is not under row 2 and keeps its 0,9.
  EXPECT_EQ(g.Cell(5, 6), "0,9") << "only the rows directly below belong to it";
}

TEST_F(ByggdelDrag, AReplacedMainSurfacesSubSurfacesKeepItsFormerOutsideTemperature) {
  grid_hjalp::Skriv(g, 2, {"Innervägg", "", "1", "4", "2,5", "0,5", "21", "10", "0"});
  grid_hjalp::Skriv(g, 3, {"", "Dörr", "1", "0,9", "2", "1", "21", "10", "0"});
  ASSERT_TRUE(Dra(kYttervagg, 0, 2));
  EXPECT_EQ(Las(g, 2), (Rad{"Yttervägg", "", "1", "4", "2,5", "0,3", "21", "-14", "5"}));
  // The door is re-based to 1,5 − 0,3 = 1,2 and takes surcharge 5, but keeps its outside 10 °C.
  EXPECT_EQ(Las(g, 3), (Rad{"", "Dörr", "1", "0,9", "2", "1,2", "21", "10", "5"}));
}

TEST_F(ByggdelDrag, ReplacingASubSurfaceFillsItsSizesByWhatThePartHas) {
  grid_hjalp::Skriv(g, 2, {"Yttervägg", "", "1", "5", "3", "0,3", "20", "-14", "5"});
  grid_hjalp::Skriv(g, 3, {"", "Dörr", "", "2", "2", "1,2", "20", "-14", "5"});
  grid_hjalp::Skriv(g, 4, {"", "Dörr", "3", "", "2", "1,2", "20", "-14", "5"});
  ASSERT_TRUE(Dra(kFonster, 1, 3));
  // Every value the part has replaces the row's, so length 2 becomes 1,2 and the empty count
  // becomes 1.
  EXPECT_EQ(Las(g, 3), (Rad{"", "Fönster", "1", "1,2", "1,5", "0,9", "20", "-14", "5"}));
  ASSERT_TRUE(Dra(kDorr, 1, 4));
  // The door part has no height, so the row's 2 stays. Its count 3 also stays, and the empty
  // length becomes 0,9.
  EXPECT_EQ(Las(g, 4), (Rad{"", "Dörr", "3", "0,9", "2", "1,2", "20", "-14", "5"}));
}

TEST_F(ByggdelDrag, DropsThatWouldGiveARowTwoNamesOrMissANameCellAreRefused) {
  grid_hjalp::Skriv(g, 2, {"Yttervägg", "", "1", "5", "3", "0,3", "20", "-14", "5"});
  grid_hjalp::Skriv(g, 3, {"", "Fönster", "1", "1,2", "1,5", "0,9", "20", "-14", "5"});
  // A main-surface name on a row holding a sub-surface name would give the row two names, and so
  // would the reverse drop on row 2.
  EXPECT_FALSE(Dra(kDorr, 0, 3));
  EXPECT_FALSE(Dra(kDorr, 1, 2));
  // Rows 0 and 1 are the grid's heading rows, so drops there are refused.
  EXPECT_FALSE(Dra(kDorr, 0, 1));
  EXPECT_FALSE(Dra(kDorr, 1, 0));
  // Columns 2 to 8 hold no name and never accept a drop.
  for (int col = 2; col <= 8; ++col) EXPECT_FALSE(Dra(kDorr, col, 4)) << col;
  EXPECT_TRUE(Dra(kDorr, 0, 2));
  EXPECT_TRUE(Dra(kDorr, 1, 3));
}

TEST_F(ByggdelDrag, OnlyADragFromTheListIsAccepted) {
  const auto [x, y] = Punkt(g, 0, 4);
  f.UserFocus(&f.StringGrid4);
  // The source must be the list, and the list must hold the focus. Each condition on its own is
  // refused.
  EXPECT_FALSE(g.UserDragOver(f.StringGrid5, x, y));
  f.UserFocus(&f.Rumsnamn);
  EXPECT_FALSE(g.UserDragOver(f.StringGrid4, x, y));
}

TEST_F(ByggdelDrag, APressGivesTheListTheFocusAndOnlyANameStartsADrag) {
  EXPECT_TRUE(Tryck(kDorr));
  EXPECT_EQ(f.FocusedControl(), &f.StringGrid4);
  EXPECT_EQ(f.DragRad, kDorr);
  const auto [x, y] = Punkt(f.StringGrid4, 0, 4);
  p.program->App().ClearPendingDrag();
  // A press on the list below its last name starts no drag.
  f.StringGrid4.UserMouseDown(plat::MouseButton::Left, x, y + 3 * 18);
  EXPECT_EQ(p.program->App().PendingDrag(), nullptr) << "below the last name";

  f.StringGrid4.SetRowCount(1);
  f.StringGrid4.SetCell(0, 0, "");
  // A list whose only cell is empty gives no name to drag.
  EXPECT_FALSE(Tryck(0)) << "an empty list drags nothing";
}

TEST_F(ByggdelDrag, ADropOnTheLastRowAddsAnEmptyRowAndSelectsIt) {
  ASSERT_TRUE(Dra(kYttervagg, 0, 7));
  // A drop on the grid's last row appends an empty row and selects it, so there is always a free
  // row below.
  EXPECT_EQ(g.RowCount(), 9);
  ASSERT_TRUE(Dra(kYttervagg, 0, 8));
  EXPECT_EQ(g.RowCount(), 10);
  EXPECT_EQ(g.Row(), 9);

  g.SetRowCount(31);
  ASSERT_TRUE(Dra(kYttervagg, 0, 30));
  EXPECT_EQ(g.RowCount(), 32);
  EXPECT_EQ(g.Row(), 31);
  ASSERT_TRUE(Dra(kYttervagg, 0, 31));
  // Row 31 is the thirtieth surface after the two heading rows, so no row is added past 32.
  EXPECT_EQ(g.RowCount(), 32) << "thirty surfaces are the most";
}

TEST_F(ByggdelDrag, ADropMarksTheMissingValuesOfTheRow) {
  ASSERT_TRUE(Dra(kDorr, 0, 2));
  // The door part has no height, so column 4 of the new row is marked and the filled width is not.
  EXPECT_TRUE(Rod(g, 4, 2));
  EXPECT_FALSE(Rod(g, 3, 2));
}

TEST_F(ByggdelDrag, ADropThatCannotComputeAUValueShowsTheErrorAndChangesNothing) {
  struct Case {
    const char* what;
    int del;
    int col;
    Rad mainRow;
  };
  const Case cases[] = {
      {"the part's U-value", kTrasig, 1, {"Yttervägg", "", "1", "5", "3", "0,3", "20", "-14", "5"}},
      {"the main surface's U-value",
       kFonster,
       1,
       {"Yttervägg", "", "1", "5", "3", "", "20", "-14", "5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    grid_hjalp::Skriv(g, 2, c.mainRow);
    p.backend.messages.clear();
    f.Projekt.DataChanges = false;
    // The drop itself is accepted; the U-value step then fails. The error shows once, and row 8
    // stays nine empty cells without a row added.
    EXPECT_TRUE(Dra(c.del, c.col, 8));
    ASSERT_EQ(p.backend.messages.size(), 1u);
    EXPECT_EQ(p.backend.messages[0].icon, plat::MsgIcon::Error);
    EXPECT_EQ(Las(g, 8), Rad(9));
    EXPECT_EQ(g.RowCount(), 9);
    EXPECT_FALSE(f.Projekt.DataChanges);
  }
}

TEST_F(ByggdelDrag, AReplacementThatCannotReBaseASubSurfaceChangesNothing) {
  grid_hjalp::Skriv(g, 2, {"Yttervägg", "", "2", "6", "3", "0,3", "21", "-14", "5"});
  grid_hjalp::Skriv(g, 3, {"", "Fönster", "1", "1,2", "1,5", "0,9", "21", "-14", "5"});
  grid_hjalp::Skriv(g, 4, {"", "Dörr", "1", "0,9", "2", "", "21", "-14", "5"});
  EXPECT_TRUE(Dra(kInnervagg, 0, 2));
  // The door's empty U-value cannot be re-based. The whole replacement is dropped, the main name
  // and the window's 0,9 included.
  EXPECT_EQ(p.backend.LastMessage(), "'' är inte ett giltigt decimaltal");
  EXPECT_EQ(g.Cell(0, 2), "Yttervägg");
  EXPECT_EQ(g.Cell(5, 3), "0,9");
  EXPECT_FALSE(f.Projekt.DataChanges);
}

}  // namespace
