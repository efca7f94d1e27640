// Drag and drop inside the program, also between windows: drag-over decides acceptance, the
// drop lands only where the last drag-over accepted, and neither touches activation or focus.
#include <gtest/gtest.h>

#include "model_fixture.h"
#include "platform/errors.h"
#include "platform/string_grid.h"

namespace plat {
namespace {

// The source grid sits on a second form and starts a drag on each mouse-down. The target grid on
// the main form logs each drop with the source's name and the coordinates.
class DragDropTest : public ModelTest {
 protected:
  DragDropTest() {
    list.OnMouseDown = [this](MouseButton, int, int) { list.BeginDrag(); };
    target.OnDragDrop = [this](Control& source, int x, int y) {
      log.push_back("drop from " + source.Name() + " at " + std::to_string(x) + "," +
                    std::to_string(y));
    };
  }
  Form radiatorList{app, "Form2", "Fendalix     RadiatorLista"};
  StringGrid list{&radiatorList, "StringGrid4", 8, 10, 1};
  StringGrid target{&main, "StringGrid5", 10, 2, 1};
};

TEST_F(DragDropTest, MouseDownStartsADragThatWaitsForTheMouseToMove) {
  list.UserMouseDown(MouseButton::Left, 10, 30);
  // BeginDrag only records a pending drag that is not immediate; ClearPendingDrag empties it
  // again.
  EXPECT_EQ(app.PendingDrag(), &list);
  EXPECT_FALSE(app.PendingDragImmediate());
  app.ClearPendingDrag();
  EXPECT_EQ(app.PendingDrag(), nullptr);
}

TEST_F(DragDropTest, DragOverAcceptsUnlessTheHandlerRefuses) {
  EXPECT_FALSE(target.UserDragOver(list, 5, 5));  // no handler: refused
  target.OnDragOver = [](Control&, int, int, bool&) {};
  // The handler leaves the flag untouched and the drag is accepted, so the flag starts out true.
  EXPECT_TRUE(target.UserDragOver(list, 5, 5));
  target.OnDragOver = [](Control&, int, int y, bool& accept) { accept = y > 20; };
  EXPECT_FALSE(target.UserDragOver(list, 5, 5));
  EXPECT_TRUE(target.UserDragOver(list, 5, 25));
}

TEST_F(DragDropTest, DropLandsOnlyWhereTheLastDragOverAccepted) {
  target.OnDragOver = [](Control&, int, int y, bool& accept) { accept = y > 20; };
  target.UserDragOver(list, 5, 25);
  // An earlier acceptance does not count: the drag-over at 5,5 refuses, so the drop after it is
  // ignored.
  target.UserDragOver(list, 5, 5);
  target.UserDragDrop(list, 5, 5);
  EXPECT_TRUE(log.empty());

  target.UserDragOver(list, 5, 5);
  // Moving to y = 30 accepts again, and the drop at that point lands.
  target.UserDragOver(list, 6, 30);
  target.UserDragDrop(list, 6, 30);
  EXPECT_EQ(log, Entries{"drop from StringGrid4 at 6,30"});
}

TEST_F(DragDropTest, DropOnAControlThatWasNotDraggedOverDoesNothing) {
  StringGrid other(&main, "StringGrid1", 9, 9, 2);
  other.OnDragDrop = [this](Control&, int, int) { log.push_back("drop on StringGrid1"); };
  target.OnDragOver = [](Control&, int, int, bool&) {};
  target.UserDragOver(list, 5, 25);
  // The drag-over accepted on target, so a drop on another control is ignored.
  other.UserDragDrop(list, 5, 25);
  EXPECT_TRUE(log.empty());
}

TEST_F(DragDropTest, ErrorInDragOverRefusesAndIsShown) {
  target.OnDragOver = [](Control&, int, int, bool&) {
    throw ConvertError("'' är inte ett giltigt heltal");
  };
  // An error in the handler counts as a refusal, so the drop that follows is ignored, and the
  // error is still shown as a message.
  EXPECT_FALSE(target.UserDragOver(list, 5, 25));
  target.UserDragDrop(list, 5, 25);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(backend.LastMessage(), "'' är inte ett giltigt heltal");
}

TEST_F(DragDropTest, DragChangesNeitherActivationNorFocus) {
  main.Show();
  // The list form is shown last and stays the active form throughout.
  radiatorList.Show();
  list.SetFocus();
  // Acceptance depends on the list still having focus, so a drag that moved focus would be
  // refused.
  target.OnDragOver = [this](Control&, int, int, bool& accept) { accept = list.Focused(); };
  list.UserMouseDown(MouseButton::Left, 10, 30);
  EXPECT_TRUE(target.UserDragOver(list, 5, 25));
  target.UserDragDrop(list, 5, 25);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(app.ActiveForm(), &radiatorList);
  EXPECT_EQ(radiatorList.FocusedControl(), &list);
  EXPECT_EQ(main.FocusedControl(), nullptr);
}

}  // namespace
}  // namespace plat
