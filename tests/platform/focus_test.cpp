// Focus moves inside one window: the exit and enter chains across nested containers, their
// order, what an exit handler may do to the move, and which controls take the focus.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model_fixture.h"
#include "platform/buttons.h"
#include "platform/errors.h"
#include "platform/page_control.h"
#include "platform/simple_controls.h"
#include "platform/string_grid.h"

namespace plat {
namespace {

// Main
//   G1 (group box): A1, A2, P1 (panel): B1
//   G2 (group box): C1
//   D
//   PC (page control): T1 (sheet): E1; T2 (sheet): E2
class FocusTest : public ModelTest {
 protected:
  // Gives every control of the tree, the window included, enter and exit handlers that append
  // "enter <name>" or "exit <name>" to the log. Each test can then compare the exact chain a move
  // fires. Tests that need other behaviour overwrite a single handler after construction.
  FocusTest() {
    for (Control* c :
         {static_cast<Control*>(&g1), static_cast<Control*>(&a1), static_cast<Control*>(&a2),
          static_cast<Control*>(&p1), static_cast<Control*>(&b1), static_cast<Control*>(&g2),
          static_cast<Control*>(&c1), static_cast<Control*>(&d), static_cast<Control*>(&pc),
          static_cast<Control*>(&t1), static_cast<Control*>(&e1), static_cast<Control*>(&t2),
          static_cast<Control*>(&e2), static_cast<Control*>(&main)}) {
      c->OnEnter = Log("enter " + c->Name());
      c->OnExit = Log("exit " + c->Name());
    }
  }

  // Looks up a control by the name the case tables use. Only the leaf controls and PC are listed,
  // so a container name such as "G1" or "T1" gives nullptr, and the tables must never use one as a
  // from or to.
  Control* Named(const std::string& name) {
    for (Control* c :
         {static_cast<Control*>(&a1), static_cast<Control*>(&a2), static_cast<Control*>(&b1),
          static_cast<Control*>(&c1), static_cast<Control*>(&d), static_cast<Control*>(&pc),
          static_cast<Control*>(&e1), static_cast<Control*>(&e2)})
      if (c->Name() == name) return c;
    return nullptr;
  }

  // Members are built in declaration order after the fixture's main, so each parent exists before
  // the child that takes its address. These parent pointers give the tree drawn above the class.
  GroupBox g1{&main, "G1"};
  Edit a1{&g1, "A1"};
  Edit a2{&g1, "A2"};
  Panel p1{&g1, "P1"};
  Edit b1{&p1, "B1"};
  GroupBox g2{&main, "G2"};
  Edit c1{&g2, "C1"};
  Edit d{&main, "D"};
  PageControl pc{&main, "PC"};
  TabSheet t1{&pc, "T1", "Indata"};
  Edit e1{&t1, "E1"};
  TabSheet t2{&pc, "T2", "Allmänna indata"};
  Edit e2{&t2, "E2"};
};

// Each case focuses `from`, clears the log so only the move itself is recorded, then compares the
// chain. For B1 to C1, B1, P1 and G1 are exited innermost first up to Main, the container both
// share. Then G2 and C1 are entered. Main itself is neither exited nor entered.
TEST_F(FocusTest, ExitsInnermostFirstUpToTheCommonContainerThenEntersOutermostFirst) {
  const struct {
    const char* from;
    const char* to;
    Entries chain;
  } cases[] = {
      {"A1", "A2", {"exit A1", "enter A2"}},
      {"A1", "C1", {"exit A1", "exit G1", "enter G2", "enter C1"}},
      {"B1", "C1", {"exit B1", "exit P1", "exit G1", "enter G2", "enter C1"}},
      {"B1", "A1", {"exit B1", "exit P1", "enter A1"}},
      {"A1", "B1", {"exit A1", "enter P1", "enter B1"}},
      {"D", "B1", {"exit D", "enter G1", "enter P1", "enter B1"}},
      {"E1", "C1", {"exit E1", "exit T1", "exit PC", "enter G2", "enter C1"}},
      {"E1", "E2", {"exit E1", "exit T1", "enter T2", "enter E2"}},
      // A container that holds the control it gets the focus from, or gives it to, stays entered.
      {"E1", "PC", {"exit E1", "exit T1"}},
      {"PC", "E1", {"enter T1", "enter E1"}},
  };
  // All cases run on one fixture, so each starts from where the previous one left the focus. The
  // SetFocus on `from` resets it, and the clear drops that move's own events.
  for (const auto& c : cases) {
    Named(c.from)->SetFocus();
    log.clear();
    Named(c.to)->SetFocus();
    EXPECT_EQ(log, c.chain) << c.from << " -> " << c.to;
    EXPECT_EQ(main.FocusedControl(), Named(c.to));
  }
}

// Nothing had the focus yet, so no exit fires. Every container from just below Main down to B1 is
// entered, outermost first.
TEST_F(FocusTest, FirstFocusEntersEveryContainerBelowTheWindow) {
  b1.SetFocus();
  EXPECT_EQ(log, (Entries{"enter G1", "enter P1", "enter B1"}));
  EXPECT_TRUE(b1.Focused());
  EXPECT_FALSE(a1.Focused());
}

// Neither the program's SetFocus nor the user's UserFocus does anything for the control that
// already has the focus.
TEST_F(FocusTest, FocusingTheFocusedControlFiresNothing) {
  a1.SetFocus();
  log.clear();
  a1.SetFocus();
  main.UserFocus(&a1);
  EXPECT_TRUE(log.empty());
}

// The focus already counts as moved to C1 while A1's exit handler runs, so the handler sees the
// destination, not A1.
TEST_F(FocusTest, AnExitHandlerSeesTheControlThatGetsTheFocus) {
  a1.SetFocus();
  Control* during = nullptr;
  a1.OnExit = [&] { during = main.FocusedControl(); };
  main.UserFocus(&c1);
  EXPECT_EQ(during, &c1);
}

// A ConvertError from an exit handler stops the move: A1 keeps the focus and nothing further is
// exited or entered. The error reaches the user as one message box with the error icon instead of
// leaving UserFocus.
TEST_F(FocusTest, ErrorInAnExitHandlerKeepsTheFocus) {
  a1.SetFocus();
  log.clear();
  a1.OnExit = [this] {
    log.push_back("exit A1");
    throw ConvertError("'x' är inte ett giltigt decimaltal");
  };
  main.UserFocus(&c1);
  EXPECT_EQ(main.FocusedControl(), &a1);
  EXPECT_EQ(log, Entries{"exit A1"});
  ASSERT_EQ(backend.messages.size(), 1u);
  EXPECT_EQ(backend.messages[0].icon, MsgIcon::Error);
}

// A1, exited before G1 failed, is not entered again. The retry therefore runs the whole exit chain
// from A1 anew, and A1's exit fires a second time.
TEST_F(FocusTest, ErrorInAContainersExitHandlerKeepsTheFocusAndTheNextMoveExitsAgain) {
  a1.SetFocus();
  bool fail = true;
  g1.OnExit = [&] {
    log.push_back("exit G1");
    if (fail) throw ConvertError("'x' är inte ett giltigt heltal");
  };
  log.clear();
  main.UserFocus(&c1);
  EXPECT_EQ(main.FocusedControl(), &a1);
  EXPECT_EQ(log, (Entries{"exit A1", "exit G1"}));

  fail = false;
  log.clear();
  main.UserFocus(&c1);
  EXPECT_EQ(log, (Entries{"exit A1", "exit G1", "enter G2", "enter C1"}));
  EXPECT_EQ(main.FocusedControl(), &c1);
}

// Taking the focus back onto the control being left cancels the move before G1 is exited, and that
// SetFocus adds no events of its own.
TEST_F(FocusTest, ExitHandlerThatTakesTheFocusBackKeepsIt) {
  a1.SetFocus();
  log.clear();
  a1.OnExit = [this] {
    log.push_back("exit A1");
    a1.SetFocus();
  };
  main.UserFocus(&c1);
  EXPECT_EQ(main.FocusedControl(), &a1);
  EXPECT_EQ(log, Entries{"exit A1"});
}

// The redirect from inside the exit handler starts a second move to D, which wins. G1 is exited
// once in all, D is entered once, and the first move's enter chain toward C1 never runs. The flag
// keeps the redirect to one in case A1's exit runs again.
TEST_F(FocusTest, ExitHandlerThatSendsTheFocusElsewhereEndsTheFirstMove) {
  a1.SetFocus();
  bool redirected = false;
  a1.OnExit = [&] {
    log.push_back("exit A1");
    if (!redirected) {
      redirected = true;
      d.SetFocus();
    }
  };
  log.clear();
  main.UserFocus(&c1);
  EXPECT_EQ(main.FocusedControl(), &d);
  EXPECT_EQ(std::count(log.begin(), log.end(), "exit G1"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "enter D"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "enter G2"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "enter C1"), 0);
}

// The first run of the handler redirects to D. A later run during that redirected move throws, so
// neither move completes and A1 keeps the focus.
TEST_F(FocusTest, ErrorWhileAnExitHandlerRedirectsTheFocusKeepsItWhereItWas) {
  a1.SetFocus();
  int exits = 0;
  a1.OnExit = [&] {
    if (++exits == 1) d.SetFocus();
    else throw ConvertError("'x' är inte ett giltigt heltal");
  };
  main.UserFocus(&c1);
  EXPECT_EQ(main.FocusedControl(), &a1);
  a1.OnExit = nullptr;
  log.clear();
  // Only "enter A2" is logged, with A1's handler cleared. So the failed moves left no container of
  // the chain exited, and a plain move inside G1 behaves as usual.
  main.UserFocus(&a2);
  EXPECT_EQ(log, Entries{"enter A2"});
}

// Speed and spin buttons run their click handlers without any exit or enter, so A1 keeps the focus
// through both.
TEST_F(FocusTest, SpeedButtonsAndSpinButtonsNeverTakeTheFocus) {
  SpeedButton sb(&g2, "Radera", "&Radera");
  SpinButton spin(&g2, "Spin");
  sb.OnClick = Log("click Radera");
  spin.OnUpClick = Log("up");
  a1.SetFocus();
  log.clear();
  sb.UserClick();
  spin.UserUp();
  EXPECT_EQ(log, (Entries{"click Radera", "up"}));
  EXPECT_EQ(main.FocusedControl(), &a1);
  EXPECT_FALSE(sb.CanFocus());
  EXPECT_FALSE(spin.CanFocus());
}

// A button made inside the test has no fixture logging, so its enter handler is set here. The
// click fires only after the whole move from A1 into G2 has completed.
TEST_F(FocusTest, AnOrdinaryButtonTakesTheFocusBeforeItsClick) {
  Button ok(&g2, "OK", "OK");
  ok.OnEnter = Log("enter OK");
  ok.OnClick = Log("click OK");
  a1.SetFocus();
  log.clear();
  ok.UserClick();
  EXPECT_EQ(log, (Entries{"exit A1", "exit G1", "enter G2", "enter OK", "click OK"}));
  EXPECT_EQ(main.FocusedControl(), &ok);
}

// A1's exit handler takes the focus back, so the move to OK fails and the click is dropped. The
// log stays empty because the replaced handler no longer logs.
TEST_F(FocusTest, AButtonThatCannotTakeTheFocusIsNotClicked) {
  Button ok(&main, "OK", "OK");
  ok.OnClick = Log("click OK");
  a1.SetFocus();
  a1.OnExit = [this] { a1.SetFocus(); };
  log.clear();
  ok.UserClick();
  EXPECT_EQ(main.FocusedControl(), &a1);
  EXPECT_TRUE(log.empty());
}

// The edit's click follows its enter. Pressing the grid then exits only C1, since both sit in G2.
// The label takes no focus, so its click leaves the grid focused.
TEST_F(FocusTest, APressOnAFocusableControlTakesTheFocusBeforeItsHandler) {
  StringGrid grid(&g2, "Grid", 3, 4, 1);
  Label label(&g2, "Label", "Höjd");
  grid.OnMouseDown = [this](MouseButton, int, int) { log.push_back("mousedown Grid"); };
  c1.OnClick = Log("click C1");
  label.OnClick = Log("click Label");
  a1.SetFocus();
  log.clear();
  c1.UserClick();
  grid.UserMouseDown(MouseButton::Left, 3, 20);
  label.UserClick();
  EXPECT_EQ(log, (Entries{"exit A1", "exit G1", "enter G2", "enter C1", "click C1", "exit C1",
                          "mousedown Grid", "click Label"}));
  EXPECT_EQ(main.FocusedControl(), &grid);
}

// When A1's exit throws, the grid's mouse-down handler is never called and the focus stays on A1.
// The log stays empty because the throwing handler logs nothing.
TEST_F(FocusTest, APressIsLostWhenTheFocusCannotMove) {
  StringGrid grid(&g2, "Grid", 3, 4, 1);
  grid.OnMouseDown = [this](MouseButton, int, int) { log.push_back("mousedown Grid"); };
  a1.SetFocus();
  a1.OnExit = [] { throw ConvertError("'x' är inte ett giltigt decimaltal"); };
  log.clear();
  grid.UserMouseDown(MouseButton::Left, 3, 20);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(main.FocusedControl(), &a1);
}

// Selecting a radio item first moves the focus into the group, which sits directly under Main, so
// only G1 is exited. The toggle then exits the group, whose exit handler already sees Mangd as
// focused, before G2 and the box are entered.
TEST_F(FocusTest, CheckBoxesAndRadioGroupsTakeTheFocusWhenClicked) {
  CheckBox box(&g2, "Mangd", "&Mängd");
  RadioGroup group(&main, "Infiltration", "Infiltration", {"Ingen", "Omsättning"});
  group.OnEnter = Log("enter Infiltration");
  group.OnExit = [&] {
    log.push_back("exit Infiltration, focus to " + main.FocusedControl()->Name());
  };
  box.OnEnter = Log("enter Mangd");
  box.OnClick = Log("click Mangd");
  group.OnClick = Log("click Infiltration");
  a1.SetFocus();
  log.clear();
  group.UserSelect(1);
  box.UserToggle();
  EXPECT_EQ(log, (Entries{"exit A1", "exit G1", "enter Infiltration", "click Infiltration",
                          "exit Infiltration, focus to Mangd", "enter G2", "enter Mangd",
                          "click Mangd"}));
}

// A message box and a modal dialog opened from A1's change handler fire no enter or exit in Main.
// So do showing another window and showing and activating Main again. A1 keeps the window's focus
// throughout.
TEST_F(FocusTest, MessageBoxesAndOtherWindowsFireNoEnterOrExit) {
  Form dialog(app, "Dialog", "Dialog");
  Edit field(&dialog, "Field");
  field.OnEnter = Log("enter Field");
  a1.SetFocus();
  main.Show();
  a1.OnChange = [&] {
    app.MessageDlg("Fyll i rött fält", MsgIcon::None, MsgButtons::Ok);
    dialog.ShowModal();
  };
  log.clear();
  a1.UserSetText("1");
  dialog.Show();
  main.Show();
  main.UserActivated();
  // Google Test evaluates the streamed first entry only when the expectation fails, so it never
  // reads an empty log.
  EXPECT_TRUE(log.empty()) << log.front();
  EXPECT_EQ(main.FocusedControl(), &a1);
}

// With editing on, the grid counts as grid-focused only while it has the focus and its cell editor
// is closed. Opening the editor, or typing cell text, keeps Focused() true but turns GridFocused()
// false.
TEST_F(FocusTest, GridHasTheFocusOnlyWithItsEditorClosed) {
  StringGrid grid(&g2, "Grid", 3, 4, 1);
  grid.options.editing = true;
  EXPECT_FALSE(grid.GridFocused());
  grid.SetFocus();
  EXPECT_TRUE(grid.GridFocused());
  grid.UserOpenEditor();
  EXPECT_TRUE(grid.Focused());
  EXPECT_FALSE(grid.GridFocused());
  grid.UserCloseEditor();
  EXPECT_TRUE(grid.GridFocused());
  grid.UserEditText("1");
  EXPECT_FALSE(grid.GridFocused());
}

}  // namespace
}  // namespace plat
