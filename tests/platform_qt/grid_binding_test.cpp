// The string grid on screen: every move of the current cell asks the model, the editor
// pushes each keystroke into the cell, hidden columns, owner drawing and 40000 rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "platform_qt/qt_test_support.h"

namespace {

using Entries = std::vector<std::string>;

// Fills column 0 of rows 1 to 39. The handlers log each cell selection, each editor text and each
// click, and the select handler refuses refusedRow.
class GridBindingTest : public QtFormTest {
 protected:
  GridBindingTest() {
    for (int r = 1; r < 40; ++r) form.big.SetCell(0, r, "Rum " + std::to_string(r));
    form.big.OnSelectCell = [this](int col, int row, bool& can) {
      log.push_back("select " + std::to_string(col) + "," + std::to_string(row));
      // refusedRow starts at -1, a row that is never selected, so by default every move is
      // allowed.
      can = row != refusedRow;
    };
    form.big.OnSetEditText = [this](int, int, const std::string& text) {
      log.push_back("edit " + text);
    };
    form.big.OnClick = [this] { log.push_back("click"); };
  }
  std::pair<int, int> Current() const { return {form.big.Col(), form.big.Row()}; }
  // Returns the line edit that holds the focus, or null when the grid view itself has it.
  QLineEdit* Editor() const { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

  int refusedRow = -1;
};

// A click asks the model first and then logs the click. Model row 5 is view row 4, because view
// rows are the model's rows minus one.
TEST_F(GridBindingTest, ClickMovesTheCurrentCellThroughTheModel) {
  ClickCell(form.big, 1, 5);
  EXPECT_EQ(Current(), std::make_pair(1, 5));
  EXPECT_EQ(log, (Entries{"select 1,5", "click"}));
  EXPECT_EQ(View(form.big)->currentIndex().row(), 4);
  EXPECT_EQ(form.FocusedControl(), &form.big);
}

// Both the click on row 7 and the Down key from row 6 ask the model about (0,7) and are refused.
// The current cell stays at (0,6), which is view row 5.
TEST_F(GridBindingTest, RefusedMovesLeaveTheCurrentCellWhereItWas) {
  refusedRow = 7;
  ClickCell(form.big, 0, 6);
  ClickCell(form.big, 0, 7);
  EXPECT_EQ(Current(), std::make_pair(0, 6));
  Key(Qt::Key_Down);
  EXPECT_EQ(Current(), std::make_pair(0, 6));
  EXPECT_EQ(View(form.big)->currentIndex().row(), 5);
  EXPECT_EQ(log, (Entries{"select 0,6", "click", "select 0,7", "select 0,7"}));
}

// Typing on the current cell opens the editor and replaces the old text. Each keystroke writes the
// cell and fires OnSetEditText, first with "4" and then with "42".
TEST_F(GridBindingTest, TypingOpensTheEditorAndEveryKeystrokeReachesTheCell) {
  form.big.SetCell(1, 2, "gammal");
  ClickCell(form.big, 1, 2);
  log.clear();
  Type("42");
  EXPECT_TRUE(form.big.EditorMode());
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor()->text(), "42");
  EXPECT_EQ(form.big.Cell(1, 2), "42");
  EXPECT_EQ(log, (Entries{"edit 4", "edit 42"}));
}

// Esc closes the editor without reverting, because each keystroke already went into the cell.
// Focus returns to the view.
TEST_F(GridBindingTest, EscClosesTheEditorAndKeepsTheText) {
  ClickCell(form.big, 1, 2);
  Type("7");
  Key(Qt::Key_Escape);
  EXPECT_FALSE(form.big.EditorMode());
  EXPECT_EQ(form.big.Cell(1, 2), "7");
  EXPECT_EQ(QApplication::focusWidget(), View(form.big));
  EXPECT_TRUE(form.big.GridFocused());
}

// F2 opens the editor with the cell's text, and typing appends to it. Return closes the editor,
// and a click on the cell that is already current opens it again.
TEST_F(GridBindingTest, F2OrAClickOnTheCurrentCellOpensTheEditorWithItsText) {
  form.big.SetCell(0, 3, "Hall");
  ClickCell(form.big, 0, 3);
  Key(Qt::Key_F2);
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor()->text(), "Hall");
  Type("e");
  EXPECT_EQ(form.big.Cell(0, 3), "Halle");
  Key(Qt::Key_Return);
  EXPECT_FALSE(form.big.EditorMode());
  ClickCell(form.big, 0, 3);
  EXPECT_TRUE(form.big.EditorMode());
}

// SetCell on the edited cell while the editor is open must update the editor's text.
TEST_F(GridBindingTest, CodeChangingTheEditedCellShowsInTheEditor) {
  ClickCell(form.big, 1, 4);
  Type("1");
  form.big.SetCell(1, 4, "1,5");
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor()->text(), "1,5");
}

// Column 2 is hidden, so Tab from column 1 lands on column 3. Tab from the last column wraps to
// column 0 of the next row, and Backtab wraps back. Tab also closes the editor and keeps the typed
// "5".
TEST_F(GridBindingTest, TabMovesAcrossCellsSkippingTheHiddenColumnAndWraps) {
  ClickCell(form.big, 1, 2);
  Type("5");
  Key(Qt::Key_Tab);
  EXPECT_EQ(Current(), std::make_pair(3, 2));
  EXPECT_FALSE(form.big.EditorMode());
  EXPECT_EQ(form.big.Cell(1, 2), "5");
  Key(Qt::Key_Tab);
  EXPECT_EQ(Current(), std::make_pair(0, 3));
  Key(Qt::Key_Backtab);
  EXPECT_EQ(Current(), std::make_pair(3, 2));
  EXPECT_EQ(form.FocusedControl(), &form.big);
}

// Each step moves or reshapes the grid the way a user or a handler does and leaves the
// editor open; the editor must then cover exactly the current cell.
TEST_F(GridBindingTest, EditorCoversTheCurrentCellAfterEveryMoveScrollAndResize) {
  QTableView* view = View(form.big);
  QWidget* window = plat::qt::WidgetOf(form);
  struct Step {
    const char* what;
    std::function<void()> act;
    std::pair<int, int> cell;
  };
  // Page Down from row 7 moves down by VisibleRowCount rows, which gives the row expected after
  // the "page down" step.
  const int paged = 7 + form.big.VisibleRowCount();
  // The steps share one grid and run in order, each starting from the cell and the open editor the
  // step before left behind.
  const std::vector<Step> steps = {
      {"typing opens it",
       [&] {
         ClickCell(form.big, 1, 2);
         Type("a");
       },
       {1, 2}},
      {"Tab",
       [&] {
         Key(Qt::Key_Tab);
         Type("b");
       },
       {3, 2}},
      {"Tab onto the next row",
       [&] {
         Key(Qt::Key_Tab);
         Type("c");
       },
       {0, 3}},
      {"arrow key",
       [&] {
         Key(Qt::Key_Down);
         Type("d");
       },
       {0, 4}},
      {"click on another cell",
       [&] {
         ClickCell(form.big, 3, 6);
         Type("e");
       },
       {3, 6}},
      {"F2",
       [&] {
         // Esc first closes the editor left open by the step before, so it is F2 that opens it
         // again.
         Key(Qt::Key_Escape);
         ClickCell(form.big, 1, 7);
         Key(Qt::Key_F2);
       },
       {1, 7}},
      {"click on the current cell",
       [&] {
         // Return closes the editor, so the click on the current cell is what reopens it.
         Key(Qt::Key_Return);
         ClickCell(form.big, 1, 7);
       },
       {1, 7}},
      {"top row set from code", [&] { form.big.SetTopRow(5); }, {1, 7}},
      {"scroll bar",
       [&] { view->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); },
       {1, 7}},
      {"page down",
       [&] {
         Key(Qt::Key_PageDown);
         Type("f");
       },
       {1, paged}},
      {"column resized by the mouse",
       [&] { view->horizontalHeader()->resizeSection(0, 150); },
       {1, paged}},
      {"column width set from code", [&] { form.big.SetColWidth(1, 120); }, {1, paged}},
      {"window resized",
       [&] {
         window->resize(window->width() - 120, window->height());
         // The wait lets queued layout work run before the editor's geometry is checked.
         QTest::qWait(50);
       },
       {1, paged}},
      {"Tab into a column scrolled into view",
       [&] {
         // A 900-pixel column 0 pushes column 1 out of sight. Backtab followed by Tab comes back
         // to column 1, which must be scrolled into view.
         ClickCell(form.big, 1, paged - 4);
         form.big.SetColWidth(0, 900);
         Key(Qt::Key_Backtab);
         Key(Qt::Key_Tab);
         Type("g");
       },
       {1, paged - 4}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    const auto [col, row] = step.cell;
    ASSERT_EQ(Current(), step.cell);
    ASSERT_TRUE(form.big.EditorMode());
    QLineEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    // Model row r maps to view row r-1. The editor must cover exactly that cell's visual
    // rectangle, and the cell's centre must lie inside the viewport.
    const QModelIndex index = view->model()->index(row - 1, col);
    EXPECT_EQ(view->currentIndex(), index);
    const QRect cell = view->visualRect(index);
    EXPECT_EQ(editor->geometry(), cell);
    EXPECT_TRUE(view->viewport()->rect().contains(cell.center()));
  }
}

// Ctrl+V of 100 characters must give a single OnSetEditText with the whole text, rather than one
// per character, and the cell's text must not be truncated.
TEST_F(GridBindingTest, APasteIntoTheEditorGoesWholeIntoTheCellAtOnce) {
  const std::string pasted(100, 'x');
  QApplication::clipboard()->setText(QString::fromStdString(pasted));
  form.big.SetCell(1, 2, "Hall ");
  ClickCell(form.big, 1, 2);
  Key(Qt::Key_F2);
  log.clear();
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(form.big.Cell(1, 2), "Hall " + pasted) << "a grid cell has no length limit";
  EXPECT_EQ(log, Entries{"edit Hall " + pasted});
}

// Each header section is the model's column width plus one pixel for the grid line. The hidden
// column gets 1, ColWidth(1) gets +1, a width of 40 gives 41, and a section resized to 101 reports
// ColWidth 100.
TEST_F(GridBindingTest, HiddenColumnKeepsOnlyItsGridLine) {
  QHeaderView* heading = View(form.big)->horizontalHeader();
  EXPECT_EQ(heading->sectionSize(2), 1);
  EXPECT_EQ(heading->sectionSize(1), form.big.ColWidth(1) + 1);
  form.big.SetColWidth(2, 40);
  EXPECT_EQ(heading->sectionSize(2), 41);
  heading->resizeSection(0, 101);
  EXPECT_EQ(form.big.ColWidth(0), 100);
}

TEST_F(GridBindingTest, AHiddenColumnShowsNotEvenItsGridLine) {
  QTableView* view = View(form.big);
  QHeaderView* heading = view->horizontalHeader();
  const int x = heading->sectionViewportPosition(2);
  const int y = CellCentre(form.big, 1, 2).y();
  const QImage top = heading->viewport()->grab().toImage();
  const QImage body = view->viewport()->grab().toImage();
  // The test takes the header's Dark colour as the line colour and Base as the cell background.
  const QRgb line = heading->palette().color(QPalette::Dark).rgb();
  const QRgb back = view->palette().color(QPalette::Base).rgb();
  EXPECT_EQ(top.pixel(x - 1, heading->height() / 2), line) << "the shown column's line";
  EXPECT_NE(top.pixel(x, heading->height() / 2), line);
  EXPECT_NE(body.pixel(x - 1, y), back) << "the shown column's line";
  EXPECT_EQ(body.pixel(x, y), back);
}

// A highlighted current cell under a draw handler's grey fill kept the highlight's white text,
// unreadable; a grid without the focus draws its cells plainly.
TEST_F(GridBindingTest, OnlyAGridWithTheFocusShowsASelectionColour) {
  // The sample point sits near the right edge of model cell (1,3), which is view row 2, away from
  // the text. It must show the base colour both while the grid has the focus and after the focus
  // moves to name. The current row stays 3 after that move.
  QTableView* view = View(form.big);
  const QRect cell = view->visualRect(view->model()->index(2, 1));
  const QPoint inside(cell.right() - 3, cell.center().y());
  const QRgb back = view->palette().color(QPalette::Base).rgb();
  ClickCell(form.big, 1, 3);
  ASSERT_TRUE(form.big.GridFocused());
  EXPECT_EQ(view->viewport()->grab().toImage().pixel(inside), back) << "framed only";
  ClickOn(form.name);
  ASSERT_EQ(form.FocusedControl(), &form.name);
  EXPECT_EQ(form.big.Row(), 3);
  EXPECT_EQ(view->viewport()->grab().toImage().pixel(inside), back);
}

// The draw handler's red fill must paint cell (1,3) and leave its neighbour (1,4) unfilled.
TEST_F(GridBindingTest, DrawHandlersFillIsPainted) {
  form.big.OnDrawCell = [](int col, int row, const plat::CellDrawState&, plat::CellPaint& paint) {
    if (col == 1 && row == 3) {
      paint.fill = true;
      paint.background = plat::colors::kRed;
    }
  };
  QTableView* view = View(form.big);
  const QImage image = view->viewport()->grab().toImage();
  EXPECT_EQ(image.pixelColor(CellCentre(form.big, 1, 3)), QColor(255, 0, 0));
  EXPECT_NE(image.pixelColor(CellCentre(form.big, 1, 4)), QColor(255, 0, 0));
}

// The view shows RowCount minus one rows, so it holds 40000 here, and SetRowCount(10) later leaves
// 9. The scroll bar's value is TopRow minus one.
TEST_F(GridBindingTest, FortyThousandRowsScrollAndMapMouseToTheSameCell) {
  for (int r = 1; r < form.big.RowCount(); ++r) {
    form.big.SetCell(0, r, "Rum " + std::to_string(r));
    form.big.SetCell(1, r, std::to_string(r * 7));
  }
  QTableView* view = View(form.big);
  EXPECT_EQ(view->model()->rowCount(), 40000);
  EXPECT_TRUE(form.big.verticalScrollBarShown);
  EXPECT_EQ(form.big.clientHeight, view->viewport()->height() + view->horizontalHeader()->height());
  form.big.SetRow(39990);
  EXPECT_EQ(view->verticalScrollBar()->value(), form.big.TopRow() - 1);
  EXPECT_LE(form.big.TopRow(), 39990);

  int col = -1;
  int row = -1;
  // OnMouseDown maps the pressed pixel through MouseToCell, which must name the same cell the
  // click selects, even far down the grid.
  form.big.OnMouseDown = [&](plat::MouseButton, int x, int y) {
    form.big.MouseToCell(x, y, col, row);
  };
  const int shown = form.big.TopRow() + 2;
  ClickCell(form.big, 3, shown);
  EXPECT_EQ(std::make_pair(col, row), std::make_pair(3, shown));
  EXPECT_EQ(Current(), std::make_pair(3, shown));
  // Shrinking to 10 moves the current row to the last remaining one, 9, and keeps column 3.
  form.big.SetRowCount(10);
  EXPECT_EQ(view->model()->rowCount(), 9);
  EXPECT_EQ(Current(), std::make_pair(3, 9));
}

// SetRowsFrom(1, rows) puts all 100000 two-column rows in place at once. GridRows row r becomes
// view row r. After SetTopRow(50000) the scroll bar reads 49999, and view row 49999 shows "49999".
TEST_F(GridBindingTest, RowsPutInPlaceAtOnceAreShownAndPaintedFromTheModel) {
  QTableView* view = View(form.big);
  plat::GridRows rows(2);
  for (int r = 0; r < 100000; ++r)
    rows.AddRow(std::vector<std::string>{"Rad " + std::to_string(r), std::to_string(r)});
  form.big.SetRowsFrom(1, std::move(rows));
  EXPECT_EQ(view->model()->rowCount(), 100000);
  EXPECT_EQ(view->model()->index(99999, 0).data().toString(), QString("Rad 99999"));
  form.big.SetTopRow(50000);
  EXPECT_EQ(view->verticalScrollBar()->value(), 49999);
  EXPECT_EQ(view->model()->index(49999, 1).data().toString(), QString("49999"));

  plat::GridRows ensam(1);
  ensam.AddRow(std::vector<std::string>{"Ensam"});
  // A second SetRowsFrom with a single row leaves the view with only that row, so none of the
  // earlier rows remain.
  form.big.SetRowsFrom(1, std::move(ensam));
  EXPECT_EQ(view->model()->rowCount(), 1);
  EXPECT_EQ(view->model()->index(0, 0).data().toString(), QString("Ensam"));
}

}  // namespace
