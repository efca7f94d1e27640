// Dragging from one grid to another: the drag starts 4 pixels after a mouse-down that asked
// for it, drag-over asks the control under the pointer, and a drop lands only where the last
// drag-over accepted.
#include <gtest/gtest.h>

#include <QDropEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QTest>
#include <memory>

#include "platform/qt/drag_drop.h"
#include "platform_qt/qt_test_support.h"

namespace {

class DragDropTest : public QtFormTest {
 protected:
  DragDropTest() {
    // Rows 1 to 9 of column 0 hold "Rum 1" to "Rum 9"; row 0 is left to the heading.
    for (int r = 1; r < 10; ++r) form.big.SetCell(0, r, "Rum " + std::to_string(r));
    form.big.OnMouseDown = [this](plat::MouseButton button, int, int) {
      if (button == plat::MouseButton::Left) form.big.BeginDrag();
    };
    // Accepts only drags that come from `big` and point at a data row, so the heading row 0 is
    // refused.
    form.target.OnDragOver = [this](plat::Control& source, int x, int y, bool& accept) {
      int col = -1;
      int row = -1;
      form.target.MouseToCell(x, y, col, row);
      accept = &source == &form.big && row >= 1;
      log.push_back("over " + std::to_string(col) + "," + std::to_string(row));
    };
    form.target.OnDragDrop = [this](plat::Control&, int x, int y) {
      int col = -1;
      int row = -1;
      form.target.MouseToCell(x, y, col, row);
      // The drop copies the cell in `big`'s current row, which is the row that the mouse-down
      // selected.
      form.target.SetCell(col, row, form.big.Cell(0, form.big.Row()));
      log.push_back("drop " + std::to_string(col) + "," + std::to_string(row));
    };
  }

  // What the window system delivers while the program's drag enters `receiver` and moves on.
  bool MoveOver(QWidget* receiver, QPoint at) {
    // The enter event and then the move event are sent, as the window system would deliver them;
    // acceptance of the move carries the drag-over handler's answer.
    QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &move);
    return move.isAccepted();
  }
  bool DropOn(QWidget* receiver, QPoint at) {
    QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &drop);
    return drop.isAccepted();
  }

  // The MIME data of a drag from `big`, built once per test and used by every synthetic event.
  std::unique_ptr<QMimeData> data{plat::qt::DragData(form.big)};
};

TEST_F(DragDropTest, TheDragStartsOnceThePointerMovedFourPixels) {
  // On a real platform the drag runs its own loop waiting for real mouse input, so the test runs
  // only offscreen.
  if (QGuiApplication::platformName() != "offscreen")
    GTEST_SKIP() << "a real drag waits for the real mouse";
  QWidget* viewport = View(form.big)->viewport();
  const QPoint start = CellCentre(form.big, 0, 4);
  QTest::mousePress(viewport, Qt::LeftButton, {}, start);
  EXPECT_EQ(app.PendingDrag(), &form.big);
  // The distance counts x and y together: 2+1 = 3 keeps the drag pending, and 3+1 = 4 starts it.
  QTest::mouseMove(viewport, start + QPoint(2, 1));
  EXPECT_EQ(app.PendingDrag(), &form.big);
  QTest::mouseMove(viewport, start + QPoint(3, 1));
  EXPECT_EQ(app.PendingDrag(), nullptr);  // the drag ran
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, start + QPoint(3, 1));
  // The press also selected row 4, so the drag carries that row.
  EXPECT_EQ(form.big.Row(), 4);
}

TEST_F(DragDropTest, AReleaseBeforeFourPixelsIsAClickWithoutDrag) {
  QWidget* viewport = View(form.big)->viewport();
  const QPoint start = CellCentre(form.big, 0, 2);
  QTest::mousePress(viewport, Qt::LeftButton, {}, start);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, start + QPoint(1, 1));
  EXPECT_EQ(app.PendingDrag(), nullptr);
  EXPECT_TRUE(log.empty());
}

TEST_F(DragDropTest, DropLandsWhereTheLastDragOverAccepted) {
  // Selecting row 5 makes "Rum 5" the value that the drop copies.
  ClickCell(form.big, 0, 5);
  QWidget* viewport = View(form.target)->viewport();
  const QPoint cell = CellCentre(form.target, 1, 2);
  EXPECT_TRUE(MoveOver(viewport, cell));
  EXPECT_TRUE(DropOn(viewport, cell));
  EXPECT_EQ(form.target.Cell(1, 2), "Rum 5");
  EXPECT_EQ(log, (std::vector<std::string>{"over 1,2", "drop 1,2"}));
}

TEST_F(DragDropTest, NoDropWhereTheDragOverRefused) {
  QHeaderView* heading = View(form.target)->horizontalHeader();
  const QPoint onHeading(10, heading->height() / 2);
  // The heading maps to cell 0,0, so drag-over logs it and refuses; the drop then finds nothing
  // accepted and runs no handler, and "Mål" stays.
  EXPECT_FALSE(MoveOver(heading, onHeading));
  EXPECT_FALSE(DropOn(heading, onHeading));
  EXPECT_EQ(log, (std::vector<std::string>{"over 0,0"}));
  EXPECT_EQ(form.target.Cell(0, 0), "Mål");
}

TEST_F(DragDropTest, ADropElsewhereThanTheAcceptingControlIsRefused) {
  EXPECT_TRUE(MoveOver(View(form.target)->viewport(), CellCentre(form.target, 0, 1)));
  QWidget* name = plat::qt::WidgetOf(form.name);
  // Only the control whose drag-over accepted may take the drop; a drop on the name edit is
  // refused and the target cell stays empty.
  EXPECT_FALSE(DropOn(name, name->rect().center()));
  EXPECT_EQ(form.target.Cell(0, 1), "");
}

}  // namespace
