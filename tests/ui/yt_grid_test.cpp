/*
 * Drives the room form's surface grid through simulated user actions and checks what the form does
 * in response: it tidies numbers, shows the part power of a row, keeps names and values in the
 * right rows, marks missing values red, spreads a new inside temperature, reports overflow,
 * inserts and deletes rows, and refuses to leave a room with red cells. Each test starts a fresh
 * program through the `YtGrid` fixture, fills rows with `Rader` and types with `Skriv`. Most
 * effects only show once the selection moves on, so each edit is followed by selecting another
 * cell. Rows 0 and 1 are headers, and surfaces start at row 2.
 */
#include <gtest/gtest.h>

#include <utility>

#include "grid_hjalp.h"
#include "support/started_program.h"

using grid_hjalp::Las;
using grid_hjalp::Rad;
using grid_hjalp::Rod;
using plat::Answer;

namespace {

class YtGrid : public ::testing::Test {
 protected:
  // `DataChanges` is cleared after the setup text is set, so a later
  // `EXPECT_TRUE(f.Projekt.DataChanges)` shows that the action under test set it again.
  void SetUp() override {
    f.TilluftsTempRum.SetText("18");
    f.Projekt.DataChanges = false;
  }
  // Writes the rows one after another from row `first` without changing the grid's row count, so
  // the rows written must already exist.
  void Rader(int first, const std::vector<Rad>& rows) {
    for (size_t i = 0; i < rows.size(); ++i)
      grid_hjalp::Skriv(g, first + static_cast<int>(i), rows[i]);
  }
  void Valj(int col, int row) { ASSERT_TRUE(g.UserSelectCell(col, row)); }
  // Selecting first matters: the text goes into the newly selected cell, and the cell left behind
  // is tidied and checked.
  void Skriv(int col, int row, const std::string& text) {
    Valj(col, row);
    g.UserEditText(text);
  }

  StartedProgram p;
  TForm1& f = p.Form1();
  plat::StringGrid& g = f.StringGrid1;
};

// The 34 used in the part-power comments below is the inside 20 minus the outside −14.
const Rad kVagg{"Yttervägg", "", "1", "2", "3", "0,5", "20", "-14", "0"};

TEST_F(YtGrid, LeavingACellTidiesItsNumberButNeverAName) {
  Rader(2, {kVagg});
  Skriv(3, 2, "2.5");
  Skriv(0, 3, "Vägg 1.2");
  Valj(0, 4);
  EXPECT_EQ(g.Cell(3, 2), "2,5");
  EXPECT_EQ(g.Cell(0, 3), "Vägg 1.2");
}

TEST_F(YtGrid, TheSelectedRowShowsItsPartPower) {
  Rader(2, {kVagg, {"", "", "1", "2", "3", "0,5", "20", "-14", "0"}});
  Valj(0, 4);
  EXPECT_EQ(f.DelEffekt.Text(), "");
  Valj(5, 2);
  EXPECT_EQ(f.DelEffekt.Text(), "102");  // 2 × 3 × 0,5 × 34
  Valj(5, 3);
  EXPECT_EQ(f.DelEffekt.Text(), "") << "numbers without a name are no surface";
}

TEST_F(YtGrid, TypingKeepsOneNamePerRowAndValuesOnlyInNamedRows) {
  Rader(2, {{"Vägg"}, {"", "Fönster"}});
  Skriv(3, 5, "1");
  // Row 5 has no name, so the value typed there is dropped when the next `Skriv` moves the
  // selection.
  EXPECT_EQ(g.Cell(3, 5), "");
  // A sub-surface name typed into a row that already has a main name is cleared, and the reverse
  // case follows.
  Skriv(1, 2, "F");
  EXPECT_EQ(Las(g, 2)[0], "Vägg");
  EXPECT_EQ(Las(g, 2)[1], "");
  Skriv(0, 3, "V");
  EXPECT_EQ(g.Cell(0, 3), "");
  EXPECT_EQ(g.Cell(1, 3), "Fönster");
  Skriv(0, 4, "Tak");
  EXPECT_EQ(g.Cell(0, 4), "Tak");
  EXPECT_TRUE(f.Projekt.DataChanges);
}

// In the named wall, columns 2 and 8 are empty but stay white, which shows that those two columns
// are optional.
TEST_F(YtGrid, MissingRequiredValuesOfNamedRowsAreRed) {
  Rader(2, {{"Yttervägg", "", "", "", "3", "0,5", "20", "-14", ""},
            {"", "", "", "", "", "", "", "", ""}});
  // 32 rows give row 31, the last of the thirty surface rows, so the marks are checked at the
  // grid's end too.
  g.SetRowCount(32);
  Rader(31, {{"", "Dörr"}});
  Valj(0, 3);
  // The header rows are never marked.
  for (int col : {3, 7}) {
    EXPECT_FALSE(Rod(g, col, 0));
    EXPECT_FALSE(Rod(g, col, 1));
  }
  EXPECT_TRUE(Rod(g, 3, 2));
  for (int col : {2, 4, 5, 6, 7, 8}) EXPECT_FALSE(Rod(g, col, 2)) << col;
  for (int col = 0; col < 9; ++col) EXPECT_FALSE(Rod(g, col, 3)) << "unnamed row, column " << col;
  // An empty sub-surface (Dörr) gets red for every required value from column 3 to 7.
  for (int col : {3, 4, 5, 6, 7}) EXPECT_TRUE(Rod(g, col, 31)) << col;
  for (int col : {0, 1, 2, 8}) EXPECT_FALSE(Rod(g, col, 31)) << col;

  Skriv(3, 2, "2");
  Valj(4, 2);
  EXPECT_FALSE(Rod(g, 3, 2));
}

TEST_F(YtGrid, ANewInsideTemperatureGoesToEveryRowThatHasOne) {
  Rader(2, {kVagg,
            {"Tak", "", "1", "4", "5", "0,2", "20", "-14", "0"},
            {"", "Fönster", "", "", "", "", "", "", ""}});
  // 21,55555 becomes 21,55 rather than 21,56, so the extra decimals are cut off, not rounded.
  Skriv(6, 3, "21,55555");
  Valj(0, 3);
  EXPECT_EQ(g.Cell(6, 2), "21,55");
  EXPECT_EQ(g.Cell(6, 3), "21,55");
  // The Fönster row has no inside temperature of its own, so it gets none.
  EXPECT_EQ(g.Cell(6, 4), "");
  EXPECT_EQ(g.Cell(6, 5), "");
}

TEST_F(YtGrid, ANewInsideTemperatureRecomputesTheRoomAndAnEmptyOneChangesNothing) {
  Rader(2, {kVagg, {"Tak", "", "1", "4", "5", "0,2", "20", "-14", "0"}});
  Skriv(6, 3, "21");
  Valj(0, 3);
  // 35 is 21 − (−14).
  EXPECT_EQ(f.Transmission.Text(), "245");  // (2 × 3 × 0,5 + 4 × 5 × 0,2) × 35

  // "x" is a marker: if the transmission were recomputed, it would be overwritten.
  f.Transmission.SetText("x");
  Skriv(6, 3, "");
  Valj(0, 3);
  EXPECT_EQ(g.Cell(6, 2), "21");
  EXPECT_EQ(f.Transmission.Text(), "x");
}

// A U-value that overflows the calculation must not lock the user out of the cell holding it.
TEST_F(YtGrid, ARowThatCannotBeComputedCanStillBeSelectedAndFixed) {
  Rader(2, {kVagg});
  // 1e400 does not fit in a double, so computing the row's part power fails.
  Skriv(5, 2, "1e400");
  const std::size_t fore = p.backend.messages.size();
  // The name cell, a size cell and the U-value cell of the broken row are each visited in turn,
  // and every move lands even though it reports an error.
  for (const auto& [col, row] : {std::pair{0, 2}, std::pair{3, 2}, std::pair{5, 2}}) {
    SCOPED_TRACE(col);
    const std::size_t innan = p.backend.messages.size();
    Valj(col, row);
    EXPECT_EQ(g.Col(), col);
    EXPECT_EQ(g.Row(), row);
    ASSERT_EQ(p.backend.messages.size(), innan + 1) << "one message per move";
    EXPECT_EQ(p.backend.LastMessage(), "Ogiltig flyttalsberäkning");
    EXPECT_EQ(p.backend.messages.back().icon, plat::MsgIcon::Error);
    EXPECT_EQ(f.DelEffekt.Text(), "");
  }
  EXPECT_EQ(p.backend.messages.size(), fore + 3);

  // After the loop the cursor is on column 5, so this replaces the broken U-value.
  g.UserEditText("0,5");
  Valj(3, 2);
  EXPECT_EQ(f.DelEffekt.Text(), "102");
  // Once the row computes again, moving onto it adds no message.
  EXPECT_EQ(p.backend.messages.size(), fore + 3);
}

TEST_F(YtGrid, MovingOntoARowThatCannotBeComputedStillSpreadsANewInsideTemperature) {
  Rader(2, {kVagg, {"Tak", "", "1", "4", "5", "1e400", "20", "-14", "0"}});
  // The preset value shows whether the move to the broken row empties the field.
  f.DelEffekt.SetText("102");
  Skriv(6, 2, "21");
  const std::size_t fore = p.backend.messages.size();
  // This one move both spreads row 2's new 21 to row 3 and reports row 3's overflow.
  Valj(5, 3);
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.Cell(6, 3), "21");
  EXPECT_EQ(f.DelEffekt.Text(), "");
  ASSERT_EQ(p.backend.messages.size(), fore + 1);
  EXPECT_EQ(p.backend.LastMessage(), "Ogiltig flyttalsberäkning");
}

TEST_F(YtGrid, EnteringTheGridOnTheFirstSubSurfaceCellMovesToItsMainSurfaceCell) {
  // Selects the first sub-surface cell, leaves the grid and re-enters it.
  Valj(1, 2);
  f.UserFocus(&f.Rumsnamn);
  f.UserFocus(&g);
  EXPECT_EQ(g.Col(), 0);
  EXPECT_EQ(g.Row(), 2);
}

TEST_F(YtGrid, LeavingTheGridTidiesTheCurrentCellAndMarks) {
  Rader(2, {{"Vägg"}});
  f.UserFocus(&g);
  Valj(3, 2);
  // `SetCell` bypasses the user's editor, yet leaving the grid still tidies the cell, and column 4
  // of the named row turns red because it is empty.
  g.SetCell(3, 2, "2.5");
  f.UserFocus(&f.Rumsnamn);
  EXPECT_EQ(g.Cell(3, 2), "2,5");
  EXPECT_TRUE(Rod(g, 4, 2));
}

TEST_F(YtGrid, InsertingPutsAnEmptyRowAfterTheCurrentOne) {
  Rader(2, {{"A"}, {"B"}, {"C"}});
  Valj(0, 3);
  f.UserFocus(&g);
  f.InfogaYtorSpeedButton.UserClick();
  // The grid starts with 9 rows, so one insert gives 10, and the new empty row 4 pushes "C" down
  // to row 5.
  EXPECT_EQ(g.RowCount(), 10);
  EXPECT_EQ(Las(g, 4), Rad(9));
  EXPECT_EQ(g.Cell(0, 5), "C");
  EXPECT_TRUE(f.Projekt.DataChanges);
  EXPECT_TRUE(p.backend.messages.empty());
}

TEST_F(YtGrid, InsertingAndDeletingNeedTheGridToHoldTheFocus) {
  Rader(2, {{"A"}, {"B"}});
  // The buttons do nothing while another control holds the focus or while the cell editor is open:
  // no row changes, no question and no beep.
  f.UserFocus(&f.Rumsnamn);
  f.InfogaYtorSpeedButton.UserClick();
  f.RaderaYtorSpeedButton.UserClick();
  f.UserFocus(&g);
  g.UserOpenEditor();
  f.InfogaYtorSpeedButton.UserClick();
  f.RaderaYtorSpeedButton.UserClick();
  EXPECT_EQ(g.RowCount(), 9);
  EXPECT_EQ(g.Cell(0, 3), "B");
  EXPECT_TRUE(p.backend.messages.empty());
  EXPECT_EQ(p.backend.beeps, 0);
}

TEST_F(YtGrid, ThirtySurfacesAreTheLimit) {
  // Two header rows plus thirty surfaces fill 32 rows, so insert refuses.
  g.SetRowCount(32);
  f.UserFocus(&g);
  f.InfogaYtorSpeedButton.UserClick();
  EXPECT_EQ(g.RowCount(), 32);
  EXPECT_EQ(p.backend.LastMessage(), "Det får finnas max 30 Byggdelar");
  EXPECT_EQ(p.backend.messages.back().buttons, plat::MsgButtons::Ok);
}

TEST_F(YtGrid, DeletingAsksFirstAndCancelKeepsTheRow) {
  Rader(2, {{"A"}, {"B"}, {"C"}});
  Valj(0, 3);
  f.UserFocus(&g);
  // The backend answers the confirmation from this queue, and a beep comes with the question.
  p.backend.answers = {Answer::Cancel};
  f.RaderaYtorSpeedButton.UserClick();
  ASSERT_EQ(p.backend.messages.size(), 1u);
  EXPECT_EQ(p.backend.messages[0].text, "Skall ytan raderas?");
  EXPECT_EQ(p.backend.messages[0].icon, plat::MsgIcon::Question);
  EXPECT_EQ(p.backend.messages[0].buttons, plat::MsgButtons::YesCancel);
  EXPECT_EQ(p.backend.beeps, 1);
  EXPECT_EQ(g.Cell(0, 3), "B");

  p.backend.answers = {Answer::Yes};
  f.RaderaYtorSpeedButton.UserClick();
  EXPECT_EQ(g.Cell(0, 2), "A");
  EXPECT_EQ(g.Cell(0, 3), "C");
  // The grid shrinks from 9 to 8 rows.
  EXPECT_EQ(g.RowCount(), 8);
  EXPECT_TRUE(f.Projekt.DataChanges);
}

TEST_F(YtGrid, DeletingFromTheSubSurfaceColumnFirstMovesToTheMainSurfaceColumn) {
  Rader(2, {{"A"}, {"", "B"}});
  Valj(1, 3);
  f.UserFocus(&g);
  p.backend.answers = {Answer::Yes};
  f.RaderaYtorSpeedButton.UserClick();
  EXPECT_EQ(g.Col(), 0);
  EXPECT_EQ(g.Cell(1, 3), "");
}

TEST_F(YtGrid, DeletingTheOnlyRowEmptiesIt) {
  // With only one surface row, deleting empties that row instead of removing it.
  g.SetRowCount(3);
  Rader(2, {kVagg});
  f.UserFocus(&g);
  p.backend.answers = {Answer::Yes};
  f.RaderaYtorSpeedButton.UserClick();
  EXPECT_EQ(g.RowCount(), 3);
  EXPECT_EQ(Las(g, 2), Rad(9));
  EXPECT_TRUE(f.Projekt.DataChanges);
}

// The emptied row is no surface any more, so the marks of its missing values go with it.
TEST_F(YtGrid, DeletingTheOnlyRowTakesItsRedMarksAway) {
  g.SetRowCount(3);
  Rader(2, {{"Yttervägg", "", "1", "", "3", "0,5", "20", "-14", "0"}});
  f.KontrollGrid1();
  ASSERT_TRUE(Rod(g, 3, 2));
  f.UserFocus(&g);
  p.backend.answers = {Answer::Yes};
  f.RaderaYtorSpeedButton.UserClick();
  for (int col = 0; col < 9; ++col) EXPECT_FALSE(Rod(g, col, 2)) << col;
  EXPECT_TRUE(f.KontrollTransData());
}

TEST_F(YtGrid, ADeletedMainSurfaceHandsItsSubSurfacesToTheMainSurfaceAbove) {
  Rader(2, {{"Yttervägg", "", "1", "5", "3", "0,3", "20", "-14", "5"},
            {"Gavel", "", "1", "4", "3", "0,5", "21", "-20", "10"},
            {"", "Fönster", "1", "1", "1", "0,7", "21", "-20", "10"},
            {"", "Dörr", "1", "1", "2", "1,5", "21", "-20", "10"}});
  Valj(0, 3);
  f.UserFocus(&g);
  p.backend.answers = {Answer::Yes};
  f.RaderaYtorSpeedButton.UserClick();
  // The sub-surfaces move under Yttervägg and take its temperatures and last column. Their U-value
  // becomes old + deleted main − new main, so 0,7 + 0,5 − 0,3 = 0,9 and 1,5 + 0,2 = 1,7.
  EXPECT_EQ(Las(g, 3), (Rad{"", "Fönster", "1", "1", "1", "0,9", "20", "-14", "5"}));
  EXPECT_EQ(Las(g, 4), (Rad{"", "Dörr", "1", "1", "2", "1,7", "20", "-14", "5"}));
}

TEST_F(YtGrid, ADeletedFirstMainSurfaceLeavesItsSubSurfacesTheirOwnUValue) {
  Rader(2, {{"Gavel", "", "1", "4", "3", "0,5", "21", "-20", "10"},
            {"", "Fönster", "1", "1", "1", "0,7", "21", "-20", "10"},
            {"Tak", "", "1", "4", "4", "0,2", "21", "-20", "0"}});
  f.UserFocus(&g);
  p.backend.answers = {Answer::Yes};
  f.RaderaYtorSpeedButton.UserClick();
  // With no main surface above, Fönster gets 0,7 + 0,5 = 1,2 and keeps its own temperatures.
  EXPECT_EQ(Las(g, 2), (Rad{"", "Fönster", "1", "1", "1", "1,2", "21", "-20", "10"}));
  EXPECT_EQ(Las(g, 3)[5], "0,2");
}

// A half-filled main surface is the row a user most wants to delete: without a U-value on
// either side there is nothing to re-base, and its sub-surfaces stay as they are.
TEST_F(YtGrid, AMainSurfaceWithoutAUValueIsDeletedAndItsSubSurfacesStayAsTheyAre) {
  struct Fall {
    const char* namn;
    int rad;  // the row whose U-value the user empties or spells out
    const char* text;
  };
  for (const Fall& fall :
       {Fall{"the deleted surface emptied", 3, ""}, Fall{"the deleted surface spelt out", 3, "tre"},
        Fall{"the surface above emptied", 2, ""}}) {
    SCOPED_TRACE(fall.namn);
    p.backend.messages.clear();
    // Each case deletes a row, so the row count is reset to 6 each time and drops to 5.
    g.SetRowCount(6);
    Rader(2, {{"Yttervägg", "", "1", "5", "3", "0,3", "20", "-14", "5"},
              {"Gavel", "", "1", "4", "3", "0,5", "21", "-20", "10"},
              {"", "Fönster", "1", "1", "1", "0,7", "21", "-20", "10"},
              {"", "", "", "", "", "", "", "", ""}});
    f.UserFocus(&g);
    // An empty or spelt-out U-value on either main surface leaves the sub-surface untouched.
    Skriv(5, fall.rad, fall.text);
    Valj(0, 3);
    p.backend.answers = {Answer::Yes};
    f.RaderaYtorSpeedButton.UserClick();
    ASSERT_EQ(p.backend.messages.size(), 1u);
    EXPECT_EQ(p.backend.messages[0].text, "Skall ytan raderas?");
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(Las(g, 3), (Rad{"", "Fönster", "1", "1", "1", "0,7", "21", "-20", "10"}));
  }
}

TEST_F(YtGrid, ASubSurfaceWithoutAUValueKeepsItsTextWhileTheOthersAreReBased) {
  Rader(2, {{"Yttervägg", "", "1", "5", "3", "0,3", "20", "-14", "5"},
            {"Gavel", "", "1", "4", "3", "0,5", "21", "-20", "10"},
            {"", "Fönster", "1", "1", "1", "", "21", "-20", "10"},
            {"", "Dörr", "1", "1", "2", "1,5", "21", "-20", "10"}});
  Valj(0, 3);
  f.UserFocus(&g);
  p.backend.answers = {Answer::Yes};
  f.RaderaYtorSpeedButton.UserClick();
  // The empty U-value stays empty while the temperatures are still re-based.
  EXPECT_EQ(Las(g, 3), (Rad{"", "Fönster", "1", "1", "1", "", "20", "-14", "5"}));
  EXPECT_EQ(Las(g, 4), (Rad{"", "Dörr", "1", "1", "2", "1,7", "20", "-14", "5"}));
  // The deletion question is the only message.
  EXPECT_EQ(p.backend.messages.size(), 1u);
}

TEST_F(YtGrid, ARoomWithRedCellsOrRedSizesMayNotBeLeft) {
  Rader(2, {kVagg});
  EXPECT_TRUE(f.KontrollTransData());
  EXPECT_TRUE(p.backend.messages.empty());

  // Item 1 makes the room sizes count, a bad height makes one red, and an empty Fönster row gives
  // red surface cells.
  f.InfiltrationRadioGroup.SetItemIndex(1);
  f.RumsHojd.SetText("x");
  Rader(3, {{"", "Fönster"}});
  EXPECT_FALSE(f.KontrollTransData());
  ASSERT_EQ(p.backend.messages.size(), 2u);
  EXPECT_EQ(p.backend.messages[0].text, "Röda fält i \"ytor\"\rmåste åtgärdas före byte av rum");
  EXPECT_EQ(p.backend.messages[1].text,
            "Röda fält i \"rumsdata\"\rmåste åtgärdas före byte av rum");
  EXPECT_TRUE(Rod(g, 3, 3));
}

TEST_F(YtGrid, RedRoomSizesMatterOnlyUnderAirChanges) {
  Rader(2, {kVagg});
  // Under item 0 the red height does not stop the check.
  f.InfiltrationRadioGroup.SetItemIndex(0);
  f.RumsHojd.SetText("x");
  ASSERT_EQ(f.RumsHojd.BackColor(), plat::colors::kRed);
  EXPECT_TRUE(f.KontrollTransData());
  EXPECT_TRUE(p.backend.messages.empty());
}

}  // namespace

// A mark can vanish from a cell the user never touched (a row's name deleted), so every new
// check asks the grid to draw all its cells again.
TEST_F(YtGrid, EveryCheckOfTheMarksRedrawsTheWholeGrid) {
  // Counts only repaint notifications, because `bool` adds 1 on a match.
  struct Watch : plat::ControlObserver {
    void ModelChanged(plat::Control&, const plat::ChangeInfo& c) override {
      repaints += c.what == plat::Change::Repaint;
    }
    int repaints = 0;
  } watch;
  g.SetObserver(&watch);
  Rader(2, {{"Yttervägg"}});
  f.KontrollGrid1();
  EXPECT_EQ(watch.repaints, 1);
  EXPECT_FALSE(f.KontrollTransData());
  EXPECT_EQ(watch.repaints, 2);
  // Detached so the grid keeps no pointer to `watch` once it goes out of scope.
  g.SetObserver(nullptr);
}
