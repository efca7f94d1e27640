// The main window on screen, driven as a user drives it: building parts typed on "Allmänna
// indata", dragged from "Byggdelsval" onto the room's surfaces on "Indata", sizes typed and
// moved through with Tab, faulty cells drawn red, the part power and the transmission shown,
// and the room's record read back after the page is left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "platform/qt/binding.h"
#include "platform/qt/drag_drop.h"
#include "platform/qt/ui.h"
#include "platform/record_file.h"
#include "platform_qt/main_window_program.h"
#include "platform_qt/qt_test_support.h"
#include "project/indata_post.h"
#include "project/record_io.h"

namespace {

class MainWindowGridTest : public testing::Test, protected WidgetClicks {
 protected:
  void ClickTab(int index) { WidgetClicks::ClickTab(f.PageControl1, index); }
  // Letters beyond ASCII carry the key code of their capital, as a keyboard sends them.
  void Type(const QString& text) {
    for (QChar c : text)
      QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(c.toUpper().unicode()),
                          QString(c), Qt::NoModifier);
  }
  void Tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
  // Types the cells of a row, Tab after each: the last Tab moves on to the next row.
  void TypeRow(const std::vector<QString>& cells) {
    for (const QString& cell : cells) {
      if (!cell.isEmpty()) Type(cell);
      Tab();
    }
  }

  // Presses on a building-part name and moves the pointer until the drag starts; false when
  // no drag started.
  bool Press(int part) {
    QWidget* list = View(f.StringGrid4)->viewport();
    const QPoint start = CellCentre(f.StringGrid4, 0, part);
    QTest::mousePress(list, Qt::LeftButton, {}, start);
    const bool armed = p.program.App().PendingDrag() == &f.StringGrid4;
    QTest::mouseMove(list, start + QPoint(3, 2));
    QTest::mouseRelease(list, Qt::LeftButton, {}, start + QPoint(3, 2));
    return armed;
  }
  // The window system carries the drag over the surface cell and drops it there when the
  // cell accepts it; returns whether it did.
  bool Drop(int col, int row) {
    QWidget* window = plat::qt::WidgetOf(f);
    const QPoint at =
        View(f.StringGrid1)->viewport()->mapTo(window, CellCentre(f.StringGrid1, col, row));
    std::unique_ptr<QMimeData> data(plat::qt::DragData(f.StringGrid4));
    QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    return move.isAccepted() && drop.isAccepted();
  }
  void Drag(int part, int col, int row) {
    ASSERT_TRUE(Press(part));
    ASSERT_TRUE(Drop(col, row)) << "drop refused on " << col << "," << row;
  }
  // Building parts typed on "Allmänna indata", then the room page shown.
  void TypeParts(const std::vector<std::vector<QString>>& parts) {
    ClickTab(1);
    ASSERT_EQ(f.PageControl1.ActivePage(), &f.TabSheet2);
    ClickCell(f.StringGrid3, 0, 2);
    for (const auto& part : parts) TypeRow(part);
    ClickTab(2);
    ASSERT_EQ(f.PageControl1.ActivePage(), &f.TabSheet3);
  }

  // What the screen shows: the window as last flushed, after pending repaints ran.
  QColor Drawn(const plat::StringGrid& grid, int col, int row) const {
    QWidget* window = plat::qt::WidgetOf(f);
    QTest::qWait(50);
    const QImage image = window->screen()->grabWindow(window->winId()).toImage();
    QWidget* viewport = View(grid)->viewport();
    const QPoint at = viewport->mapTo(window, CellCentre(grid, col, row));
    EXPECT_TRUE(viewport->rect().contains(CellCentre(grid, col, row)));
    return image.pixelColor(at * image.devicePixelRatio());
  }
  bool Red(const plat::StringGrid& grid, int col, int row) const {
    return Drawn(grid, col, row) == QColor(255, 0, 0);
  }

  // The open cell editor stands exactly over the current cell.
  void ExpectEditorOnCurrentCell(const plat::StringGrid& grid) const {
    QTableView* view = View(grid);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->parentWidget(), view->viewport());
    EXPECT_EQ(editor->geometry(),
              view->visualRect(view->model()->index(grid.Row() - grid.FixedRows(), grid.Col())));
  }

  std::vector<std::string> Row(const plat::StringGrid& grid, int row) const {
    std::vector<std::string> cells;
    for (int col = 0; col < grid.ColCount(); ++col) cells.push_back(grid.Cell(col, row));
    return cells;
  }

  MessageWatch messages;
  QtProgram p;
  TForm1& f = p.program.Form1();
};

TEST_F(MainWindowGridTest, ARoomIsBuiltFromBuildingPartsDraggedOntoItsSurfaces) {
  ASSERT_TRUE(f.Projekt.FilOppen);
  TypeParts({{"Yttervägg", "0.3", "5", "3", "20", "-14", "5"},
             {"Fönster", "1.2", "1.2", "1.5", "20", "-14", ""},
             {"Tak", "0.2", "4", "", "20", "-14", ""}});
  EXPECT_EQ(Row(f.StringGrid3, 2),
            (std::vector<std::string>{"Yttervägg", "0,3", "5", "3", "20", "-14", "5"}));
  EXPECT_EQ(f.StringGrid3.Cell(1, 3), "1,2");
  ASSERT_EQ(f.StringGrid4.RowCount(), 3);
  EXPECT_EQ(f.StringGrid4.Cell(0, 2), "Tak");

  Drag(0, 0, 2);
  Drag(1, 1, 3);
  Drag(2, 0, 4);
  EXPECT_EQ(Row(f.StringGrid1, 2),
            (std::vector<std::string>{"Yttervägg", "", "1", "5", "3", "0,3", "20", "-14", "5"}));
  EXPECT_EQ(Row(f.StringGrid1, 3),
            (std::vector<std::string>{"", "Fönster", "1", "1,2", "1,5", "0,9", "20", "-14", "5"}));
  EXPECT_EQ(Row(f.StringGrid1, 4),
            (std::vector<std::string>{"Tak", "", "1", "4", "", "0,2", "20", "-14", "0"}));
  EXPECT_TRUE(Red(f.StringGrid1, 4, 4)) << "the roof has no length yet";
  EXPECT_FALSE(Red(f.StringGrid1, 3, 4));
  EXPECT_FALSE(Red(f.StringGrid1, 4, 5)) << "an unnamed row is never red";

  ClickCell(f.StringGrid1, 4, 4);
  Type("4.5");
  Tab();
  EXPECT_EQ(f.StringGrid1.Col(), 5);
  EXPECT_EQ(f.StringGrid1.Cell(4, 4), "4,5");
  EXPECT_FALSE(Red(f.StringGrid1, 4, 4));

  ClickCell(f.StringGrid1, 0, 5);
  Type("Golv");
  EXPECT_TRUE(Red(f.StringGrid1, 3, 5)) << "a surface named by hand lacks its sizes";
  for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  EXPECT_EQ(f.StringGrid1.Cell(0, 5), "");

  ClickCell(f.StringGrid1, 2, 2);
  EXPECT_EQ(f.DelEffekt.Text(), "161");  // 5 × 3 × 0,3 × 34 × 1,05
  ClickCell(f.StringGrid1, 2, 3);
  EXPECT_EQ(f.DelEffekt.Text(), "58");  // 1,2 × 1,5 × 0,9 × 34 × 1,05
  ClickOn(f.Transmission);
  EXPECT_EQ(f.Transmission.Text(), "341");  // 160,65 + 57,834 + 4 × 4,5 × 0,2 × 34

  ClickTab(3);
  EXPECT_EQ(messages.texts, std::vector<std::string>{});
  plat::RecordFile file(p.dir.File("Hus.kdi"), project::IndataPost::kSize);
  file.OpenReadOnly();
  const auto rum = project::ReadPost<project::IndataPost>(file, 1);
  EXPECT_EQ(rum.Huvudyta(1), "Yttervägg");
  EXPECT_EQ(rum.Delyta(2), "Fönster");
  EXPECT_EQ(rum.UVarde(2), "0,9");
  EXPECT_EQ(rum.Hojd(3), "4,5");
  EXPECT_EQ(rum.Transmission(), "341");
}

// With KALORVIK_SCREENSHOTS set to a directory, the window is written there with the editor
// open on a size cell, to be looked at.
TEST_F(MainWindowGridTest, TheSurfaceCellEditorStandsOnTheCellTypedIn) {
  ClickTab(2);
  ClickCell(f.StringGrid1, 0, 2);
  Type("Golv");
  ExpectEditorOnCurrentCell(f.StringGrid1);
  Tab();
  Tab();
  Type("2");
  EXPECT_EQ(f.StringGrid1.Col(), 2);
  ExpectEditorOnCurrentCell(f.StringGrid1);
  Tab();
  Type("4");
  ExpectEditorOnCurrentCell(f.StringGrid1);
  ClickCell(f.StringGrid1, 4, 2);
  Type("3");
  EXPECT_EQ(f.StringGrid1.Cell(4, 2), "3");
  ExpectEditorOnCurrentCell(f.StringGrid1);
  if (const char* shots = std::getenv("KALORVIK_SCREENSHOTS"))
    plat::qt::GrabFormToPng(f, std::string(shots) + "/surface_editor.png");
}

TEST_F(MainWindowGridTest, DropsThatWouldGiveARowTwoNamesAreRefusedOnScreen) {
  TypeParts({{"Yttervägg", "0.3", "5", "3", "20", "-14", "5"},
             {"Fönster", "1.2", "1.2", "1.5", "20", "-14", ""}});
  Drag(0, 0, 2);
  Drag(1, 1, 3);
  ASSERT_TRUE(Press(0));
  EXPECT_FALSE(Drop(0, 3));
  ASSERT_TRUE(Press(1));
  EXPECT_FALSE(Drop(1, 2));
  ASSERT_TRUE(Press(1));
  EXPECT_FALSE(Drop(3, 4)) << "a size cell takes no name";
  EXPECT_EQ(f.StringGrid1.Cell(0, 3), "");
  EXPECT_EQ(f.StringGrid1.Cell(1, 2), "");
  EXPECT_EQ(f.StringGrid1.Cell(3, 4), "");

  ClickCell(f.StringGrid1, 6, 3);
  Type("21");
  Tab();
  EXPECT_EQ(f.StringGrid1.Cell(6, 2), "21") << "one inside temperature for the room";
  EXPECT_EQ(messages.texts, std::vector<std::string>{});
}

// A name cell's editor takes no more than the 15 characters the record's name field holds,
// "ä" counting as one; a number cell beside it is not bound by that.
TEST_F(MainWindowGridTest, TypingANameStopsAtWhatItsFieldHolds) {
  const QString typed = QStringLiteral("Tak/vindsbjälklag");
  const std::string kept = "Tak/vindsbjälkl";
  ClickTab(1);
  ClickCell(f.StringGrid3, 0, 2);
  Type(typed);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text().toStdString(), kept);
  EXPECT_EQ(f.StringGrid3.Cell(0, 2), kept);
  Tab();
  TypeRow({"0.2", "4", "5", "20", "-14"});
  ClickTab(2);
  ASSERT_EQ(f.PageControl1.ActivePage(), &f.TabSheet3);
  EXPECT_EQ(f.StringGrid4.Cell(0, 0), kept);

  for (const auto& [col, row] : {std::pair{0, 2}, std::pair{1, 3}}) {
    SCOPED_TRACE(col);
    ClickCell(f.StringGrid1, col, row);
    Type(typed);
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text().toStdString(), kept);
    EXPECT_EQ(f.StringGrid1.Cell(col, row), kept);
  }
  ClickCell(f.StringGrid1, 2, 3);
  Type("1234567890123456");
  EXPECT_EQ(f.StringGrid1.Cell(2, 3), "1234567890123456");
  EXPECT_EQ(messages.texts, std::vector<std::string>{});
}

// Tab moves from cell to cell, and after the last cell on to the next control, from where
// Shift+Tab comes back; Shift+Tab before the first cell goes on to the previous control. The
// radiator grid lets only its output column be chosen: Tab passes over the rest.
TEST_F(MainWindowGridTest, TabLeavesEachGridAfterItsLastCellAndBeforeItsFirst) {
  TypeParts({{"Yttervägg", "0.3", "5", "3", "20", "-14", "5"}});
  const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), k, m);
  };
  struct Case {
    plat::StringGrid& grid;
    int page;
  };
  for (const Case& c : {Case{f.StringGrid3, 1}, Case{f.StringGrid1, 2}, Case{f.StringGrid4, 2},
                        Case{f.StringGrid5, 2}}) {
    ClickTab(c.page);
    ClickCell(c.grid, 0, c.grid.FixedRows());
    ASSERT_EQ(f.FocusedControl(), &c.grid) << c.grid.Name();
    key(Qt::Key_End, Qt::ControlModifier);
    const std::pair<int, int> last{c.grid.Col(), c.grid.Row()};
    EXPECT_EQ(last.second, c.grid.RowCount() - 1) << c.grid.Name();
    key(Qt::Key_Tab);
    const plat::Control* next = f.FocusedControl();
    EXPECT_NE(next, &c.grid) << c.grid.Name();
    EXPECT_EQ(QApplication::focusWidget(), plat::qt::WidgetOf(*next));
    EXPECT_EQ(std::make_pair(c.grid.Col(), c.grid.Row()), last) << c.grid.Name();
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(f.FocusedControl(), &c.grid) << c.grid.Name();

    key(Qt::Key_Home, Qt::ControlModifier);
    const std::pair<int, int> first{c.grid.Col(), c.grid.Row()};
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(f.FocusedControl(), &c.grid) << c.grid.Name();
    EXPECT_NE(f.FocusedControl(), next) << c.grid.Name();
    EXPECT_EQ(std::make_pair(c.grid.Col(), c.grid.Row()), first) << c.grid.Name();
  }
  EXPECT_EQ(messages.texts, std::vector<std::string>{});
}

// Leaving the surface grid by Tab from its last cell runs what leaving it by a click runs:
// the open editor closes and the cell left is tidied by the grid's exit handler.
TEST_F(MainWindowGridTest, TabFromTheLastSurfaceCellTidiesItAsLeavingByAClick) {
  ClickTab(2);
  ClickCell(f.StringGrid1, 0, 2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
  const int last = f.StringGrid1.RowCount() - 1;
  ASSERT_EQ(std::make_pair(f.StringGrid1.Col(), f.StringGrid1.Row()), std::make_pair(0, last));
  Type("Golv");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
  Type("2.5");
  ASSERT_TRUE(f.StringGrid1.EditorMode());
  Tab();
  EXPECT_NE(f.FocusedControl(), &f.StringGrid1);
  EXPECT_FALSE(f.StringGrid1.EditorMode());
  EXPECT_EQ(f.StringGrid1.Cell(8, last), "2,5");
  EXPECT_TRUE(Red(f.StringGrid1, 3, last)) << "the surface still lacks its sizes";
}

// Ctrl+Tab moves one cell as Tab does; past the last cell it turns the page, as it does from
// any other control.
TEST_F(MainWindowGridTest, CtrlTabMovesOneCellAndAtTheEndTurnsThePage) {
  TypeParts({{"Yttervägg", "0.3", "5", "3", "20", "-14", "5"}});
  ClickTab(1);
  ClickCell(f.StringGrid3, 0, 2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(std::make_pair(f.StringGrid3.Col(), f.StringGrid3.Row()), std::make_pair(1, 2));
  EXPECT_EQ(f.PageControl1.ActivePage(), &f.TabSheet2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(f.PageControl1.ActivePage(), &f.TabSheet3);
  EXPECT_EQ(messages.texts, std::vector<std::string>{});
}

}  // namespace
