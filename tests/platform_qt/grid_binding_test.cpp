// The string grid on screen: every move of the current cell asks the model, the editor
// pushes each keystroke into the cell, hidden columns, owner drawing and 40000 rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "platform_qt/qt_test_support.h"

namespace {

using Entries = std::vector<std::string>;

class GridBindingTest : public QtFormTest {
 protected:
  GridBindingTest() {
    for (int r = 1; r < 40; ++r) form.big.SetCell(0, r, "Rum " + std::to_string(r));
    form.big.OnSelectCell = [this](int col, int row, bool& can) {
      log.push_back("select " + std::to_string(col) + "," + std::to_string(row));
      can = row != refusedRow;
    };
    form.big.OnSetEditText = [this](int, int, const std::string& text) { log.push_back("edit " + text); };
    form.big.OnClick = [this] { log.push_back("click"); };
  }
  std::pair<int, int> Current() const { return {form.big.Col(), form.big.Row()}; }
  QLineEdit* Editor() const { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

  int refusedRow = -1;
};

TEST_F(GridBindingTest, ClickMovesTheCurrentCellThroughTheModel) {
  ClickCell(form.big, 1, 5);
  EXPECT_EQ(Current(), std::make_pair(1, 5));
  EXPECT_EQ(log, (Entries{"select 1,5", "click"}));
  EXPECT_EQ(View(form.big)->currentIndex().row(), 4);
  EXPECT_EQ(form.FocusedControl(), &form.big);
}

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

TEST_F(GridBindingTest, EscClosesTheEditorAndKeepsTheText) {
  ClickCell(form.big, 1, 2);
  Type("7");
  Key(Qt::Key_Escape);
  EXPECT_FALSE(form.big.EditorMode());
  EXPECT_EQ(form.big.Cell(1, 2), "7");
  EXPECT_EQ(QApplication::focusWidget(), View(form.big));
  EXPECT_TRUE(form.big.GridFocused());
}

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

TEST_F(GridBindingTest, CodeChangingTheEditedCellShowsInTheEditor) {
  ClickCell(form.big, 1, 4);
  Type("1");
  form.big.SetCell(1, 4, "1,5");
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor()->text(), "1,5");
}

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

TEST_F(GridBindingTest, HiddenColumnKeepsOnlyItsGridLine) {
  QHeaderView* heading = View(form.big)->horizontalHeader();
  EXPECT_EQ(heading->sectionSize(2), 1);
  EXPECT_EQ(heading->sectionSize(1), form.big.ColWidth(1) + 1);
  form.big.SetColWidth(2, 40);
  EXPECT_EQ(heading->sectionSize(2), 41);
  heading->resizeSection(0, 101);
  EXPECT_EQ(form.big.ColWidth(0), 100);
}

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
  form.big.OnMouseDown = [&](plat::MouseButton, int x, int y) { form.big.MouseToCell(x, y, col, row); };
  const int shown = form.big.TopRow() + 2;
  ClickCell(form.big, 3, shown);
  EXPECT_EQ(std::make_pair(col, row), std::make_pair(3, shown));
  EXPECT_EQ(Current(), std::make_pair(3, shown));
  form.big.SetRowCount(10);
  EXPECT_EQ(view->model()->rowCount(), 9);
  EXPECT_EQ(Current(), std::make_pair(3, 9));
}

}  // namespace
