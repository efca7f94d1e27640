// The string grid: cells and sizes, the current cell and its select-cell veto, the cell
// editor and set-edit-text, scrolling, hit testing and painting.
#include "platform/string_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model_fixture.h"
#include "platform/errors.h"
#include "platform/simple_controls.h"

namespace plat {
namespace {

// Logs every ChangeInfo the grid reports, so a test can check which notices a step sent.
class ChangeRecorder : public ControlObserver {
 public:
  void ModelChanged(Control&, const ChangeInfo& change) override { changes.push_back(change); }
  bool Saw(Change what, int col, int row) const {
    for (const auto& c : changes)
      if (c.what == what && c.col == col && c.row == row) return true;
    return false;
  }
  std::vector<ChangeInfo> changes;
};

class StringGridTest : public ModelTest {
 protected:
  // Editing is switched on for the editor tests; the read-only test turns it off again.
  StringGridTest() { grid.options.editing = true; }
  // Nine columns, nine rows, two of them headings, as the surface grid.
  StringGrid grid{&main, "StringGrid1", 9, 9, 2};
};

TEST_F(StringGridTest, StartsOnTheFirstDataRow) {
  EXPECT_EQ(grid.Col(), 0);
  // The current row starts below the two heading rows, at the first data row.
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.TopRow(), 2);
  EXPECT_EQ(grid.FixedRows(), 2);
}

TEST_F(StringGridTest, CellsOutsideReadEmptyAndIgnoreWrites) {
  grid.SetCell(8, 8, "sista");
  // Each pair lies outside 0..8 in at least one coordinate. The write is dropped and the read
  // returns an empty string without an error.
  const struct { int col, row; } outside[] = {{-1, 2}, {0, -1}, {9, 2}, {0, 9}, {9, 9}, {-5, -5}};
  for (const auto& c : outside) {
    grid.SetCell(c.col, c.row, "x");
    EXPECT_EQ(grid.Cell(c.col, c.row), "") << c.col << "," << c.row;
  }
  EXPECT_EQ(grid.ColCount(), 9);
  EXPECT_EQ(grid.RowCount(), 9);
  EXPECT_EQ(grid.Cell(8, 8), "sista");
  grid.SetCell(0, 0, "Rubrik");
  // Heading cells can be written from code; only positions outside the grid are ignored.
  EXPECT_EQ(grid.Cell(0, 0), "Rubrik");
}

TEST_F(StringGridTest, GrowingAddsEmptyCellsAndShrinkingDiscards) {
  grid.SetCell(8, 8, "hörn");
  grid.SetCell(1, 3, "kvar");
  grid.SetRowCount(4);
  grid.SetColCount(3);
  // Shrinking to 4 rows and 3 columns drops the corner cell, and growing again brings back an
  // empty cell, not the old text.
  EXPECT_EQ(grid.Cell(8, 8), "");
  EXPECT_EQ(grid.Cell(1, 3), "kvar");
  grid.SetRowCount(31);
  grid.SetColCount(9);
  EXPECT_EQ(grid.Cell(8, 8), "");
  EXPECT_EQ(grid.Cell(8, 30), "");
  EXPECT_EQ(grid.Cell(1, 3), "kvar");
  grid.SetCell(8, 30, "ny");
  EXPECT_EQ(grid.Cell(8, 30), "ny");
}

TEST_F(StringGridTest, ShrinkingBelowTheCurrentRowMovesItWithoutSelectCell) {
  grid.SetCurrent(3, 8);
  int asks = 0;
  grid.OnSelectCell = [&](int, int, bool&) { ++asks; };
  grid.SetRowCount(5);
  // With 5 rows the last row is 4, so the current row moves up to it while the column stays.
  EXPECT_EQ(grid.Row(), 4);
  EXPECT_EQ(grid.Col(), 3);
  grid.SetRowCount(1);  // the heading rows stay, with one data row
  // Asking for one row gives 3, the two headings plus one data row.
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Row(), 2);
  // Neither clamp calls OnSelectCell, so a handler cannot veto a move forced by resizing.
  EXPECT_EQ(asks, 0);
}

TEST_F(StringGridTest, ShrinkingBelowTheCurrentColumnMovesItAndClosesTheEditor) {
  grid.SetCurrent(7, 4);
  grid.UserOpenEditor();
  grid.SetColCount(5);
  // Column 7 is gone among 5 columns, so the current column becomes the last one, 4.
  EXPECT_EQ(grid.Col(), 4);
  EXPECT_EQ(grid.Row(), 4);
  EXPECT_FALSE(grid.EditorMode());
  // The selection collapses onto the new current cell.
  const GridRect sel = grid.Selection();
  EXPECT_EQ(sel.left, 4);
  EXPECT_EQ(sel.right, 4);
  EXPECT_EQ(sel.top, 4);
}

TEST_F(StringGridTest, SelectCellRunsWhileTheGridStillNamesTheCellLeft) {
  grid.SetCell(0, 2, "Ytterv");
  std::string seen;
  grid.OnSelectCell = [&](int col, int row, bool&) {
    // Col and Row are read inside the handler, where they still name the cell being left.
    seen = std::to_string(grid.Col()) + "," + std::to_string(grid.Row()) + " -> " +
           std::to_string(col) + "," + std::to_string(row) + " leaving " +
           grid.Cell(grid.Col(), grid.Row());
  };
  EXPECT_TRUE(grid.SetCurrent(3, 5));
  EXPECT_EQ(seen, "0,2 -> 3,5 leaving Ytterv");
  EXPECT_EQ(grid.Col(), 3);
  EXPECT_EQ(grid.Row(), 5);
}

TEST_F(StringGridTest, SelectCellMayRefuseByFlag) {
  // The flag arrives true and the handler may clear it; here only column 3 is accepted.
  grid.OnSelectCell = [](int col, int, bool& can) { can = col == 3; };
  EXPECT_FALSE(grid.SetCol(2));
  EXPECT_EQ(grid.Col(), 0);
  EXPECT_TRUE(grid.SetCol(3));
  // A refused user move leaves the current cell where it was and shows no message.
  EXPECT_FALSE(grid.UserSelectCell(4, 6));
  EXPECT_EQ(grid.Col(), 3);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_TRUE(backend.messages.empty());
}

// A cell whose row cannot be computed must stay reachable, or it could never be fixed.
TEST_F(StringGridTest, ErrorInSelectCellIsShownOnceAndTheUsersMoveHappens) {
  ChangeRecorder recorder;
  grid.SetObserver(&recorder);
  // The grid catches the handler's FloatError, shows its message in an error box, and moves
  // anyway.
  grid.OnSelectCell = [](int, int, bool&) { throw FloatError(); };
  EXPECT_TRUE(grid.UserSelectCell(4, 6));
  EXPECT_EQ(grid.Col(), 4);
  EXPECT_EQ(grid.Row(), 6);
  ASSERT_EQ(backend.messages.size(), 1u);
  EXPECT_EQ(backend.messages[0].text, "Ogiltig flyttalsberäkning");
  EXPECT_EQ(backend.messages[0].icon, MsgIcon::Error);
  // The observer still hears of the move although the handler failed.
  EXPECT_TRUE(recorder.Saw(Change::CurrentCell, 4, 6));
  // The recorder lives on this test's stack, so the grid is detached before the recorder goes.
  grid.SetObserver(nullptr);
}

TEST_F(StringGridTest, AnErrorRaisedAfterRefusingStillLetsTheMoveHappen) {
  // The handler both clears the flag and throws, and the move still happens.
  grid.OnSelectCell = [](int, int, bool& can) {
    can = false;
    throw ConvertError("'x' är inte ett giltigt heltal");
  };
  EXPECT_TRUE(grid.UserSelectCell(4, 6));
  EXPECT_EQ(grid.Row(), 6);
  EXPECT_EQ(backend.LastMessage(), "'x' är inte ett giltigt heltal");
}

// Moves from code: the move is shown once, and the calling handler goes on, so a select-cell
// handler that moves another grid is not shown the same error a second time.
TEST_F(StringGridTest, ErrorInSelectCellFromCodeIsShownOnceAndTheCallerGoesOn) {
  StringGrid other(&main, "Other", 5, 10, 2);
  grid.OnSelectCell = [](int, int, bool&) { throw ConvertError("'x' är inte ett giltigt heltal"); };
  bool callerEnded = false;
  other.OnSelectCell = [&](int, int row, bool&) {
    // The nested move from code returns true despite the inner handler's error, so this handler
    // runs on to its end.
    EXPECT_TRUE(grid.SetRow(row));
    callerEnded = true;
  };
  EXPECT_TRUE(other.UserSelectCell(1, 5));
  EXPECT_TRUE(callerEnded);
  EXPECT_EQ(grid.Row(), 5);
  EXPECT_EQ(other.Row(), 5);
  // The inner error is shown only once, not again by the outer grid.
  ASSERT_EQ(backend.messages.size(), 1u);
  EXPECT_EQ(backend.messages[0].text, "'x' är inte ett giltigt heltal");
}

TEST_F(StringGridTest, NoSelectCellForTheCurrentCellOrCellsThatCannotBeSelected) {
  int asks = 0;
  grid.OnSelectCell = [&](int, int, bool&) { ++asks; };
  // Setting the cell that is already current succeeds without asking the handler.
  EXPECT_TRUE(grid.SetCurrent(0, 2));
  EXPECT_FALSE(grid.SetCurrent(0, 1));  // heading row
  // Column 9 and row 9 lie outside the 9-by-9 grid.
  EXPECT_FALSE(grid.SetCurrent(9, 2));
  EXPECT_FALSE(grid.SetCurrent(0, 9));
  EXPECT_EQ(asks, 0);
}

// Tab goes row by row over the shown cells to the first the select handler accepts (here
// columns 7 and 8 are refused), then a click; past the grid's ends nothing moves and the focus
// is the window's to move on.
TEST_F(StringGridTest, TabMovesToTheNextCellTheHandlerAcceptsAndStopsAtTheEnds) {
  grid.options.tabs = true;
  // Column 1 is hidden, so Tab from column 0 goes straight to column 2.
  grid.SetColWidth(1, 0);
  grid.OnClick = Log("click");
  struct Case {
    int col, row;
    bool backward;
    bool moved;
    std::pair<int, int> now;
    Entries asked;
  };
  // Take case {6,3}. Columns 7 and 8 of row 3 are asked and refused, then column 0 of row 4 is
  // accepted, and the click follows. Case {6,8} asks 7 and 8 on the last row, finds no next row,
  // and fails without moving.
  const Case cases[] = {
      {0, 2, false, true, {2, 2}, {"2,2", "click"}},
      {8, 2, false, true, {0, 3}, {"0,3", "click"}},
      {6, 3, false, true, {0, 4}, {"7,3", "8,3", "0,4", "click"}},
      {2, 4, true, true, {0, 4}, {"0,4", "click"}},
      {0, 4, true, true, {6, 3}, {"8,3", "7,3", "6,3", "click"}},
      {8, 8, false, false, {8, 8}, {}},
      {6, 8, false, false, {6, 8}, {"7,8", "8,8"}},
      {0, 2, true, false, {0, 2}, {}},
  };
  for (const Case& c : cases) {
    // Clearing the handler first means placing the start cell logs nothing and cannot be refused.
    grid.OnSelectCell = nullptr;
    grid.SetCurrent(c.col, c.row);
    grid.OnSelectCell = [this](int col, int row, bool& can) {
      log.push_back(std::to_string(col) + "," + std::to_string(row));
      can = col < 7;
    };
    log.clear();
    EXPECT_EQ(grid.UserTab(c.backward), c.moved) << c.col << "," << c.row;
    EXPECT_EQ(std::make_pair(grid.Col(), grid.Row()), c.now) << c.col << "," << c.row;
    EXPECT_EQ(log, c.asked) << c.col << "," << c.row;
  }
  // With tabs off, Tab does not move the cell and returns false.
  grid.options.tabs = false;
  EXPECT_FALSE(grid.UserTab(false));
}

TEST_F(StringGridTest, SetEditTextFindsTheCellHoldingTheNewText) {
  grid.SetCurrent(2, 4);
  Entries seen;
  grid.OnSetEditText = [&](int col, int row, const std::string& text) {
    seen.push_back(std::to_string(col) + "," + std::to_string(row) + " " + text + " cell " +
                   grid.Cell(col, row));
  };
  // Each call passes the editor's whole text, not a keystroke. The handler already sees that text
  // in the cell.
  grid.UserEditText("2");
  grid.UserEditText("2,");
  grid.UserEditText("2,5");
  EXPECT_EQ(seen, (Entries{"2,4 2 cell 2", "2,4 2, cell 2,", "2,4 2,5 cell 2,5"}));
  // Typing opened the editor, though it was never opened explicitly.
  EXPECT_TRUE(grid.EditorMode());
}

TEST_F(StringGridTest, TheEditorTakesWhatFitsItsMaxLengthButShowsATextFromCodeWhole) {
  grid.editorMaxLength = 5;
  grid.SetCurrent(3, 2);
  Entries seen;
  grid.OnSetEditText = [&](int, int, const std::string& text) { seen.push_back(text); };
  grid.UserEditText("1234");
  // Six characters against a limit of five keep the first five; the limit checks length only, so
  // letters pass too.
  grid.UserEditText("123456");
  grid.UserEditText("12a34");
  EXPECT_EQ(seen, (Entries{"1234", "12345", "12a34"}));
  // Code may store a text longer than the editor's limit.
  grid.SetCell(3, 2, "1234567");
  EXPECT_EQ(grid.Cell(3, 2), "1234567");
  grid.UserEditText("12345678");
  EXPECT_EQ(grid.Cell(3, 2), "1234567") << "a longer text may shrink but never grow";
}

TEST_F(StringGridTest, AColumnsOwnLimitBindsItsCellsAndTheRestKeepTheGrids) {
  grid.editorMaxLength = 5;
  // Column limits take precedence over the grid's 5. Column 0 keeps 3 characters and column 1
  // keeps 4, while column 2 has no limit of its own and keeps 5.
  grid.SetColMaxLength(0, 3);
  grid.SetColMaxLength(1, 4);
  const struct {
    int col;
    const char* kept;
  } cases[] = {{0, "Tak"}, {1, "Tak/"}, {2, "Tak/v"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.col);
    EXPECT_TRUE(grid.SetCurrent(c.col, 2));
    grid.UserEditText("Tak/vind");
    EXPECT_EQ(grid.Cell(c.col, 2), c.kept);
  }
  // A limit of 0 removes the column's own limit.
  grid.SetColMaxLength(0, 0);
  EXPECT_EQ(grid.EditorMaxLength(0), 5) << "the grid's limit again";
  EXPECT_EQ(grid.EditorMaxLength(9), 5) << "outside the grid";
}

TEST_F(StringGridTest, NoEditingOfHeadingsOrOfAReadOnlyGrid) {
  int edits = 0;
  grid.OnSetEditText = [&](int, int, const std::string&) { ++edits; };
  // With editing off, opening and typing do nothing, so the cell stays empty and the handler is
  // never called.
  grid.options.editing = false;
  grid.UserOpenEditor();
  grid.UserEditText("x");
  EXPECT_FALSE(grid.EditorMode());
  EXPECT_EQ(grid.Cell(0, 2), "");
  EXPECT_EQ(edits, 0);
}

TEST_F(StringGridTest, EditorOpensClosesAndKeepsTheTextOnEscape) {
  grid.SetCell(0, 2, "Fönster");
  grid.UserOpenEditor();
  EXPECT_TRUE(grid.EditorMode());
  grid.UserEditText("Dörr");
  grid.UserCloseEditor();
  EXPECT_FALSE(grid.EditorMode());
  // The text typed before closing stays in the cell.
  EXPECT_EQ(grid.Cell(0, 2), "Dörr");
  grid.UserOpenEditor();
  grid.SetCurrent(1, 2);  // a move closes the editor
  EXPECT_FALSE(grid.EditorMode());
}

TEST_F(StringGridTest, CodeWritingTheEditedCellUpdatesTheEditor) {
  ChangeRecorder recorder;
  grid.SetObserver(&recorder);
  grid.OnSetEditText = [this](int col, int row, const std::string& text) {
    // The handler rewrites the cell being edited, and the grid then sends an EditorText notice so
    // the open editor shows the new text.
    if (text == "2.5") grid.SetCell(col, row, "2,5");
  };
  grid.UserEditText("2.5");
  EXPECT_EQ(grid.Cell(0, 2), "2,5");
  EXPECT_TRUE(recorder.Saw(Change::EditorText, 0, 2));
  recorder.changes.clear();
  grid.SetCell(1, 2, "x");  // another cell: the editor is left alone
  EXPECT_FALSE(recorder.Saw(Change::EditorText, 0, 2));
  grid.SetObserver(nullptr);
}

TEST_F(StringGridTest, ErrorInSetEditTextIsShownAndTheTextStays) {
  grid.OnSetEditText = [](int, int, const std::string& text) {
    throw ConvertError("'" + text + "' är inte ett giltigt heltal");
  };
  grid.UserEditText("a");
  // The typed text stays in the cell although the handler threw, and the error appears as a
  // message.
  EXPECT_EQ(grid.Cell(0, 2), "a");
  EXPECT_EQ(backend.LastMessage(), "'a' är inte ett giltigt heltal");
}

TEST_F(StringGridTest, TopRowIsClampedToTheRowsThatCanBeShown) {
  StringGrid list(&main, "List", 3, 20, 1);
  list.clientHeight = 18 + 5 * 18;  // the heading and five rows of 17 pixels plus a line
  EXPECT_EQ(list.VisibleRowCount(), 5);
  // With 20 rows, one heading row and 5 rows visible, the highest top row is 20 - 5 = 15. Anything
  // below the first data row clamps to 1.
  const struct { int set, top; } cases[] = {{7, 7}, {100, 15}, {15, 15}, {0, 1}, {-3, 1}};
  for (const auto& c : cases) {
    list.SetTopRow(c.set);
    EXPECT_EQ(list.TopRow(), c.top) << c.set;
  }
}

TEST_F(StringGridTest, MovingTheCurrentCellScrollsItIntoView) {
  StringGrid list(&main, "List", 3, 20, 1);
  list.clientHeight = 18 + 5 * 18;
  list.SetRow(12);
  // Row 12 is below rows 1 to 5, which start in view, so the grid scrolls until 12 is the last
  // visible row: top row 12 - 5 + 1 = 8. Moving up to row 3 puts row 3 at the top.
  EXPECT_EQ(list.TopRow(), 8);
  list.SetRow(3);
  EXPECT_EQ(list.TopRow(), 3);
}

TEST_F(StringGridTest, MouseToCellCountsHeadingRowsTopRowAndHiddenColumns) {
  StringGrid g(&main, "G", 4, 30, 2);
  g.SetColWidth(1, 0);  // hidden
  g.SetTopRow(10);
  ASSERT_EQ(g.TopRow(), 10);
  // In these cases each column spans 65 pixels and each row 18. x from 0 to 64 is column 0, 65 to
  // 130 is column 2 because hidden column 1 takes no width, and 131 to 195 is column 3. y from 0
  // to 35 covers the two headings, and y 36 starts row 10, the top row.
  const struct {
    int x, y, col, row;
  } cases[] = {
      {0, 0, 0, 0},
      {63, 17, 0, 0},
      {64, 18, 0, 1},  // headings stay in place
      {10, 36, 0, 10},
      {10, 53, 0, 10},
      {10, 54, 0, 11},             // data rows from the top row
      {10, 36 + 19 * 18, 0, 29},   // the last row
      {10, 36 + 20 * 18, -1, -1},  // below the last row
      {65, 40, 2, 10},
      {100, 40, 2, 10},
      {131, 40, 3, 10},  // the hidden column is skipped
      {195, 40, 3, 10},
      {196, 40, -1, -1},  // right of the last column
      {-1, 40, -1, -1},
      {10, -1, -1, -1},
  };
  for (const auto& c : cases) {
    // Both outputs are seeded with 99, so a -1 result shows that MouseToCell writes both even for
    // a miss.
    int col = 99, row = 99;
    g.MouseToCell(c.x, c.y, col, row);
    EXPECT_EQ(col, c.col) << c.x << "," << c.y;
    EXPECT_EQ(row, c.row) << c.x << "," << c.y;
  }
}

TEST_F(StringGridTest, HiddenColumnsKeepTheirCells) {
  grid.SetColWidth(5, 0);
  EXPECT_EQ(grid.ColWidth(5), 0);
  EXPECT_EQ(grid.ColWidth(4), grid.defaultColWidth);
  grid.SetCell(5, 3, "dold");
  EXPECT_EQ(grid.Cell(5, 3), "dold");
  // A negative width is stored as 0, the same as hidden.
  grid.SetColWidth(3, -10);
  EXPECT_EQ(grid.ColWidth(3), 0);
}

TEST_F(StringGridTest, TextWidthUsesTheInjectedMetrics) {
  // Width counts characters, not bytes, so the non-ASCII letter counts once.
  EXPECT_EQ(grid.TextWidth("Åke"), 3 * backend.charWidth);
  EXPECT_EQ(grid.TextWidth(""), 0);
}

TEST_F(StringGridTest, PaintNeverRaisesNorShowsAMessage) {
  grid.OnDrawCell = [](int, int, const CellDrawState&, CellPaint& paint) {
    paint.fill = true;
    paint.background = colors::kRed;
    throw ConvertError("'' är inte ett giltigt heltal");
  };
  CellPaint paint;
  // The handler's exception is swallowed and its partly set paint is discarded, so the default
  // comes back.
  EXPECT_NO_THROW(paint = grid.Paint(1, 3));
  EXPECT_FALSE(paint.fill);
  // Painting shows no message, unlike errors in the select-cell and edit handlers.
  EXPECT_TRUE(backend.messages.empty());
}

TEST_F(StringGridTest, PaintReturnsWhatTheDrawHandlerChose) {
  std::vector<CellDrawState> states;
  grid.OnDrawCell = [&](int col, int, const CellDrawState& state, CellPaint& paint) {
    states.push_back(state);
    if (col == 1) {
      paint.fill = true;
      paint.background = colors::kRed;
    }
  };
  EXPECT_FALSE(grid.Paint(0, 3).fill);
  const CellPaint red = grid.Paint(1, 3);
  EXPECT_TRUE(red.fill);
  EXPECT_EQ(red.background, colors::kRed);
  grid.Paint(0, 0);
  ASSERT_EQ(states.size(), 3u);
  // Heading cell 0,0 is drawn with fixed set, and data cell 0,3 without it.
  EXPECT_TRUE(states[2].fixed);
  EXPECT_FALSE(states[0].fixed);
}

TEST_F(StringGridTest, TheCurrentCellDrawsFocusedOnlyWhileTheGridHasTheFocus) {
  Edit other(&main, "Other");
  CellDrawState state;
  grid.OnDrawCell = [&](int, int, const CellDrawState& s, CellPaint&) { state = s; };
  // Another control has the focus, so the current cell draws selected but not focused.
  other.SetFocus();
  grid.Paint(0, 2);
  EXPECT_TRUE(state.selected);
  EXPECT_FALSE(state.focused);
  grid.SetFocus();
  grid.Paint(0, 2);
  EXPECT_TRUE(state.focused);
  grid.Paint(1, 2);
  EXPECT_FALSE(state.focused);
  // Cell 1,2 is not the current cell, so neither flag is set.
  EXPECT_FALSE(state.selected);
}

TEST_F(StringGridTest, RowsPutInPlaceAtOnceWithOneNotice) {
  ChangeRecorder recorder;
  grid.SetObserver(&recorder);
  grid.SetCell(0, 1, "Rubrik");
  grid.SetCell(3, 8, "gammal");
  grid.SetCurrent(2, 8);
  recorder.changes.clear();
  // Rows of 12 columns, some shorter, fitted to the grid's 10.
  GridRows rows(12);
  for (const std::vector<std::string>& rad :
       {std::vector<std::string>{"a", "b"}, {}, std::vector<std::string>(12, "lång")})
    rows.AddRow(rad);
  // The three given rows replace everything from row 2, so the count becomes 2 + 3 = 5. Heading
  // rows keep their text, short rows are padded with empty cells, and values past the grid's last
  // column are dropped.
  grid.SetRowsFrom(2, std::move(rows));
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.Cell(0, 1), "Rubrik");
  EXPECT_EQ(grid.Cell(1, 2), "b");
  EXPECT_EQ(grid.Cell(2, 2), "");
  EXPECT_EQ(grid.Cell(0, 3), "");
  EXPECT_EQ(grid.Cell(8, 4), "lång");
  EXPECT_EQ(grid.Cell(9, 4), "");
  // Current row 8 no longer exists and is clamped to the last row, 4.
  EXPECT_EQ(grid.Row(), 4);
  // The whole replacement sends one RowCount and one Repaint notice, not one per cell.
  ASSERT_EQ(recorder.changes.size(), 2u);
  EXPECT_EQ(recorder.changes[0].what, Change::RowCount);
  EXPECT_EQ(recorder.changes[1].what, Change::Repaint);

  // No rows keep the one empty data row a grid always has; the headings stay.
  grid.SetRowsFrom(2, {});
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cell(0, 2), "");
  EXPECT_EQ(grid.Cell(0, 1), "Rubrik");
  grid.SetObserver(nullptr);
}

TEST_F(StringGridTest, TensOfThousandsOfRows) {
  // Two headings plus 50000 data rows, each written with its own index, and the last one read
  // back.
  grid.SetRowCount(50002);
  for (int r = 2; r < grid.RowCount(); ++r) grid.SetCell(0, r, std::to_string(r));
  EXPECT_EQ(grid.Cell(0, 50001), "50001");
  grid.SetRowCount(3);
  // Shrinking to 3 rows keeps row 2 and its text.
  EXPECT_EQ(grid.Cell(0, 2), "2");
}

}  // namespace
}  // namespace plat
