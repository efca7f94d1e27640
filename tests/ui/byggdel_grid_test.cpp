/*
 * Tests the parts grid (StringGrid3) and its insert and delete buttons. Parts occupy rows 2 and
 * below, under two heading rows; the grid starts with twelve rows. Each button acts only while the
 * grid holds the focus, on the row currently selected. Inserting makes room by dropping an unnamed
 * last row of a full 32-row grid, and refuses when all thirty are named. Leaving a cell or running
 * KontrollGrid3 turns a decimal point into a comma in the number columns.
 */
#include <gtest/gtest.h>

#include "grid_hjalp.h"
#include "support/started_program.h"

using grid_hjalp::Las;
using grid_hjalp::Rad;
using plat::Answer;

namespace {

class ByggdelGrid : public ::testing::Test {
 protected:
  // Writes names only, into column 0, on consecutive rows from `first`.
  void Namn(int first, std::initializer_list<const char*> names) {
    int row = first;
    for (const char* n : names) g.SetCell(0, row++, n);
  }
  void Fokus(int row) {
    // The buttons act on the selected row and need the grid focused, so both are set.
    ASSERT_TRUE(g.UserSelectCell(0, row));
    f.UserFocus(&g);
  }
  void Full() {
    // 32 rows are two heading rows and thirty named parts, the limit the insert refuses past.
    g.SetRowCount(32);
    for (int row = 2; row < 32; ++row) g.SetCell(0, row, "Del " + std::to_string(row));
  }

  StartedProgram p;
  TForm1& f = p.Form1();
  plat::StringGrid& g = f.StringGrid3;
};

TEST_F(ByggdelGrid, InsertingPutsAnEmptyRowAfterTheCurrentOne) {
  Namn(2, {"A", "B", "C"});
  grid_hjalp::Skriv(g, 4, {"C", "1", "2", "3", "20", "-14", "5"});
  Fokus(3);
  f.InfogaByggdelSpeedButton.UserClick();
  EXPECT_EQ(g.RowCount(), 13);
  // Inserting after row 3 places the empty row at 4 and moves "C" and its values down to row 5.
  // The row count goes from 12 to 13.
  EXPECT_EQ(Las(g, 4), Rad(7));
  EXPECT_EQ(Las(g, 5), (Rad{"C", "1", "2", "3", "20", "-14", "5"}));
  EXPECT_TRUE(f.Projekt.DataChanges);
  EXPECT_TRUE(p.backend.messages.empty());
}

TEST_F(ByggdelGrid, OnTheFirstRowTheUserChoosesBeforeOrAfter) {
  struct Case {
    Answer answer;
    int emptyRow;
    int oldRow;
  };
  // Yes inserts before the first part row, leaving "A" on row 3. No inserts after it, leaving "A"
  // on row 2.
  for (const Case& c : {Case{Answer::Yes, 2, 3}, Case{Answer::No, 3, 2}}) {
    StartedProgram q;
    plat::StringGrid& grid = q.Form1().StringGrid3;
    grid.SetCell(0, 2, "A");
    q.Form1().UserFocus(&grid);
    q.backend.answers = {c.answer};
    q.Form1().InfogaByggdelSpeedButton.UserClick();
    ASSERT_EQ(q.backend.messages.size(), 1u);
    EXPECT_EQ(q.backend.messages[0].text, "Skall rad läggas till före markerad rad?");
    EXPECT_EQ(q.backend.messages[0].icon, plat::MsgIcon::Question);
    EXPECT_EQ(q.backend.messages[0].buttons, plat::MsgButtons::YesNo);
    EXPECT_EQ(grid.Cell(0, c.emptyRow), "");
    EXPECT_EQ(grid.Cell(0, c.oldRow), "A");
  }
}

TEST_F(ByggdelGrid, ThirtyNamedPartsAreTheLimit) {
  Full();
  Fokus(5);
  f.InfogaByggdelSpeedButton.UserClick();
  EXPECT_EQ(p.backend.LastMessage(), "Det får finnas max 30 Byggdelar");
  EXPECT_EQ(g.RowCount(), 32);
  // The refusal leaves the rows as they were and does not mark the data changed.
  EXPECT_EQ(g.Cell(0, 6), "Del 6");
  EXPECT_FALSE(f.Projekt.DataChanges);
}

TEST_F(ByggdelGrid, AFullGridWithAnUnnamedLastRowDropsItToMakeRoom) {
  Full();
  g.SetCell(0, 31, "");
  Fokus(5);
  f.InfogaByggdelSpeedButton.UserClick();
  EXPECT_TRUE(p.backend.messages.empty());
  EXPECT_EQ(g.RowCount(), 32);
  // The empty row goes in after row 5. The parts below move down, and the unnamed row 31 is
  // dropped to keep 32 rows.
  EXPECT_EQ(g.Cell(0, 6), "");
  EXPECT_EQ(g.Cell(0, 7), "Del 6");
  EXPECT_EQ(g.Cell(0, 31), "Del 30");
}

TEST_F(ByggdelGrid, DeletingAsksAndMovesTheRowsBelowUp) {
  Namn(2, {"A", "B", "C"});
  Fokus(3);
  // Cancel removes nothing, but the question and its beep still count.
  p.backend.answers = {Answer::Cancel};
  f.RaderaByggdelSpeedButton.UserClick();
  EXPECT_EQ(g.Cell(0, 3), "B");
  ASSERT_EQ(p.backend.messages.size(), 1u);
  EXPECT_EQ(p.backend.messages[0].text, "Skall byggdelen raderas?");
  EXPECT_EQ(p.backend.messages[0].buttons, plat::MsgButtons::YesCancel);
  EXPECT_EQ(p.backend.beeps, 1);

  p.backend.answers = {Answer::Yes};
  f.RaderaByggdelSpeedButton.UserClick();
  EXPECT_EQ(g.Cell(0, 3), "C");
  // Yes moves "C" up onto row 3 and shortens the grid from 12 rows to 11.
  EXPECT_EQ(g.RowCount(), 11);
  EXPECT_TRUE(f.Projekt.DataChanges);
}

TEST_F(ByggdelGrid, TheLastPartRowIsNeverDeleted) {
  g.SetRowCount(3);
  Namn(2, {"A"});
  Fokus(2);
  p.backend.answers = {Answer::Yes};
  f.RaderaByggdelSpeedButton.UserClick();
  // With one part row left the question is still asked, but even a Yes keeps the row.
  EXPECT_EQ(p.backend.messages.size(), 1u);
  EXPECT_EQ(g.RowCount(), 3);
  EXPECT_EQ(g.Cell(0, 2), "A");
}

TEST_F(ByggdelGrid, TheButtonsNeedTheGridToHoldTheFocus) {
  Namn(2, {"A", "B"});
  f.UserFocus(&f.Anl1);
  f.InfogaByggdelSpeedButton.UserClick();
  f.RaderaByggdelSpeedButton.UserClick();
  EXPECT_EQ(g.RowCount(), 12);
  EXPECT_TRUE(p.backend.messages.empty());
}

TEST_F(ByggdelGrid, LeavingACellTidiesNumbersButNotNames) {
  grid_hjalp::Skriv(g, 2, {"Vägg 0.3", "0.3"});
  ASSERT_TRUE(g.UserSelectCell(1, 2));
  ASSERT_TRUE(g.UserSelectCell(2, 2));
  EXPECT_EQ(g.Cell(0, 2), "Vägg 0.3");
  EXPECT_EQ(g.Cell(1, 2), "0,3");

  f.UserFocus(&g);
  g.SetCell(2, 2, "1.5");
  f.UserFocus(&f.Anl1);
  // The tidying also happens when the focus leaves the grid, not only when another cell is
  // selected.
  EXPECT_EQ(g.Cell(2, 2), "1,5");
}

TEST_F(ByggdelGrid, TheCheckOnLeavingThePageTidiesEveryNumberColumn) {
  grid_hjalp::Skriv(g, 2, {"A.1", "0.3", "1.2", "2.4", "20.5", "-14.5", "2.5"});
  grid_hjalp::Skriv(g, 11, {"B", "1.1"});
  f.KontrollGrid3();
  EXPECT_EQ(Las(g, 2), (Rad{"A.1", "0,3", "1,2", "2,4", "20,5", "-14,5", "2,5"}));
  // Every part row is tidied, row 11 included, and column 0 is left as typed.
  EXPECT_EQ(g.Cell(1, 11), "1,1");
}

TEST_F(ByggdelGrid, TypingMarksTheInputChanged) {
  ASSERT_TRUE(g.UserSelectCell(1, 2));
  g.UserEditText("0");
  EXPECT_TRUE(f.Projekt.DataChanges);
  EXPECT_EQ(g.Cell(1, 2), "0");
}

}  // namespace
