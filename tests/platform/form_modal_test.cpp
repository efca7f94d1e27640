// Windows: showing and activation, modal results and the re-activation after them, and the
// close handler's decision.
#include <gtest/gtest.h>

#include <deque>

#include "model_fixture.h"
#include "platform/buttons.h"
#include "platform/errors.h"
#include "platform/simple_controls.h"

namespace plat {
namespace {

// Builds a second form after Main, with an edit and OK and Cancel buttons carrying modal results.
// Both windows log their show and activate so the tests can check the order.
class FormTest : public ModelTest {
 protected:
  FormTest() {
    main.OnActivate = Log("activate Main");
    main.OnShow = Log("show Main");
    dialog.OnActivate = Log("activate Dialog");
    dialog.OnShow = Log("show Dialog");
    ok.modalResult = ModalResult::Ok;
    cancel.modalResult = ModalResult::Cancel;
  }
  Form dialog{app, "StrakDlg", "Sök rum"};
  Edit number{&dialog, "StrackNr"};
  Button ok{&dialog, "OKBtn", "OK"};
  Button cancel{&dialog, "CancelBtn", "Avbryt"};
};

// Main, made first by the fixture, is the main form. A form is its own owner form, and a button on
// the dialog reports the same application.
TEST_F(FormTest, TheFirstFormIsTheMainForm) {
  EXPECT_EQ(app.MainForm(), &main);
  EXPECT_EQ(dialog.OwnerForm(), &dialog);
  EXPECT_EQ(ok.App(), &app);
}

// Show on a hidden form fires show, then activate, and raises the window in the backend once, all
// before Show returns.
TEST_F(FormTest, ShowOnAHiddenFormShowsThenActivatesBeforeReturning) {
  main.Show();
  EXPECT_EQ(log, (Entries{"show Main", "activate Main"}));
  EXPECT_TRUE(main.IsShown());
  EXPECT_EQ(app.ActiveForm(), &main);
  EXPECT_EQ(backend.shownForms, Entries{"Main"});
}

// Show on a visible but inactive form fires only activate, and on the active form nothing. The
// backend still records a raise for every call.
TEST_F(FormTest, ShowOnAVisibleFormActivatesItAgain) {
  main.Show();
  dialog.Show();
  log.clear();
  main.Show();
  EXPECT_EQ(log, Entries{"activate Main"});
  main.Show();  // already active
  EXPECT_EQ(log, Entries{"activate Main"});
  EXPECT_EQ(backend.shownForms, (Entries{"Main", "StrakDlg", "Main", "Main"}));  // raised each time
}

// A native activation fires OnActivate only when another window of the program was active before.
TEST_F(FormTest, ActivationFromOutsideTheProgramFiresNothing) {
  main.Show();
  log.clear();
  main.UserActivated();  // back from another application
  EXPECT_TRUE(log.empty());
  dialog.Show();
  main.UserActivated();  // back from another window of the program
  EXPECT_EQ(log, (Entries{"show Dialog", "activate Dialog", "activate Main"}));
}

// The message box does not deactivate the dialog, so the native activation of Main afterwards runs
// deactivate Dialog, then activate Main. Every deactivate precedes the next activate. Hiding the
// active dialog fires only its deactivate, with no activate of Main after it.
TEST_F(FormTest, DeactivateRunsForTheWindowThatLosesTheActivation) {
  main.OnDeactivate = Log("deactivate Main");
  dialog.OnDeactivate = Log("deactivate Dialog");
  main.Show();
  dialog.Show();
  app.ShowMessage("Markera vilket rum som ska kopieras");  // a box is no window of the program
  main.UserActivated();
  dialog.Show();
  dialog.Hide();
  EXPECT_EQ(log, (Entries{"show Main", "activate Main", "show Dialog", "deactivate Main",
                          "activate Dialog", "deactivate Dialog", "activate Main",
                          "deactivate Main", "activate Dialog", "deactivate Dialog"}));
}

// UserActivated catches the handler's error and shows it. Main still ends up as the active form
// even though its handler failed each time.
TEST_F(FormTest, ErrorInTheActivateHandlerIsShownOnceMore) {
  main.Show();
  dialog.Show();
  main.OnActivate = [] { throw IoError("kan inte läsa", "Custom.kui"); };
  EXPECT_NO_THROW(main.UserActivated());
  // The box's return runs the handler again; that error is shown without another run.
  ASSERT_EQ(backend.messages.size(), 2u);
  // The shown text joins a fixed prefix, the error text, and the file name in parentheses.
  EXPECT_EQ(backend.messages[1].text, "In/ut-fel: kan inte läsa (Custom.kui)");
  EXPECT_EQ(app.ActiveForm(), &main);
}

// Each queued script is used by the next ShowModal and runs while the dialog is modal. The button
// click inside it sets the result from the button's modalResult, and the script's None return does
// not replace it.
TEST_F(FormTest, ModalResultOfTheButtonPressed) {
  main.Show();
  backend.modalScripts.push_back([this](Form&) {
    number.UserSetText("12");
    ok.UserClick();
    return ModalResult::None;
  });
  EXPECT_EQ(dialog.ShowModal(), ModalResult::Ok);
  EXPECT_EQ(number.Text(), "12");

  backend.modalScripts.push_back([this](Form&) {
    cancel.UserClick();
    return ModalResult::None;
  });
  EXPECT_EQ(dialog.ShowModal(), ModalResult::Cancel);
}

// Closing the modal form without a button sets Cancel, which the script reads back through
// GetModalResult. After both calls the dialog is hidden and no longer modal.
TEST_F(FormTest, ModalFormClosedWithoutAButtonAnswersCancel) {
  main.Show();
  backend.modalScripts.push_back([this](Form& f) {
    EXPECT_TRUE(f.IsModal());
    f.UserClose();
    return dialog.GetModalResult();
  });
  EXPECT_EQ(dialog.ShowModal(), ModalResult::Cancel);
  EXPECT_EQ(dialog.ShowModal(), ModalResult::Cancel);  // no script: the user cancels
  EXPECT_FALSE(dialog.IsShown());
  EXPECT_FALSE(dialog.IsModal());
}

// The dialog is shown and activated before its script runs. When it ends, Main, which was active
// before, is activated again by the program. The log staying at three entries shows that the later
// UserActivated fired nothing.
TEST_F(FormTest, ModalDialogActivatesAndTheMainWindowIsActivatedAgain) {
  main.Show();
  log.clear();
  backend.modalScripts.push_back([this](Form&) {
    EXPECT_EQ(app.ActiveForm(), &dialog);
    return ModalResult::Ok;
  });
  dialog.ShowModal();
  EXPECT_EQ(log, (Entries{"show Dialog", "activate Dialog", "activate Main"}));
  EXPECT_EQ(app.ActiveForm(), &main);
  main.UserActivated();  // the native activation that follows is ignored
  EXPECT_EQ(log.size(), 3u);
}

// Without an active window the dialog still gets show, activate and deactivate, but nothing is
// activated after it.
TEST_F(FormTest, ModalDialogShownWithoutAnActiveWindowLeavesNoneActive) {
  dialog.OnDeactivate = Log("deactivate Dialog");
  dialog.ShowModal();
  EXPECT_EQ(app.ActiveForm(), nullptr);
  EXPECT_EQ(log, (Entries{"show Dialog", "activate Dialog", "deactivate Dialog"}));
}

// With no answer queued, the yes/no box answers No. On return it runs Main's activate once, and
// the native activation after it fires nothing more. When the dialog is active instead, a box
// fires nothing and the dialog stays active.
TEST_F(FormTest, MessageBoxRunsTheMainWindowsActivateAgainWhenItWasActive) {
  main.Show();
  log.clear();
  EXPECT_EQ(app.MessageDlg("Avsluta programmet?", MsgIcon::Question, MsgButtons::YesNo),
            Answer::No);
  EXPECT_EQ(log, Entries{"activate Main"});
  main.UserActivated();
  EXPECT_EQ(log, Entries{"activate Main"});

  dialog.Show();
  log.clear();
  app.ShowMessage("Markera vilket rum som ska kopieras");
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(app.ActiveForm(), &dialog);
}

// Each dialog re-runs Main's activate once on return, giving one entry per dialog.
TEST_F(FormTest, FileAndPrinterDialogsActivateTheMainWindowAgain) {
  main.Show();
  log.clear();
  FileDialog open;
  app.ExecuteFileDialog(open);
  app.ExecutePrinterSetup("/projekt/Villa Ek - Resultat");
  EXPECT_EQ(log, (Entries{"activate Main", "activate Main"}));
}

// The text reaches the backend unchanged, its carriage-return line break included, along with icon
// and buttons.
TEST_F(FormTest, MessageBoxTitleAndTextReachTheBackend) {
  main.Show();
  backend.answers.push_back(Answer::Yes);
  EXPECT_EQ(app.MessageDlg("Rad 1\rRad 2", MsgIcon::Warning, MsgButtons::YesNo), Answer::Yes);
  ASSERT_EQ(backend.messages.size(), 1u);
  EXPECT_EQ(backend.messages[0].text, "Rad 1\rRad 2");
  EXPECT_EQ(backend.messages[0].icon, MsgIcon::Warning);
  EXPECT_EQ(backend.messages[0].buttons, MsgButtons::YesNo);
}

// The same dialog is shown again for each case, and the handler overrides the offered action.
// UserClose returns whether the window closed. None of the actions ends the program, since the
// dialog is not the main window.
TEST_F(FormTest, CloseHandlerDecides) {
  const struct {
    const char* what;
    CloseAction action;
    bool closed;
  } cases[] = {
      {"none keeps the window", CloseAction::None, false},
      {"hide hides it", CloseAction::Hide, true},
      {"free hides it too: windows live until the end", CloseAction::Free, true},
  };
  for (const auto& c : cases) {
    dialog.Show();
    dialog.OnClose = [&](CloseAction& a) { a = c.action; };
    EXPECT_EQ(dialog.UserClose(), c.closed) << c.what;
    EXPECT_EQ(dialog.IsShown(), !c.closed) << c.what;
  }
  EXPECT_FALSE(app.Terminated());
}

// For a window other than the main one, Close offers Hide, and a handler that leaves it hides the
// window.
TEST_F(FormTest, CloseHidesByDefault) {
  dialog.Show();
  CloseAction offered = CloseAction::None;
  dialog.OnClose = [&](CloseAction& a) { offered = a; };
  EXPECT_TRUE(dialog.Close());
  EXPECT_EQ(offered, CloseAction::Hide);
  EXPECT_FALSE(dialog.IsShown());
}

// A save that fails on every attempt must not keep the program from ending.
TEST_F(FormTest, ErrorInTheMainWindowsCloseHandlerIsShownThenAsksWhetherToEndAnyway) {
  // Each case builds its own backend, application and main form, so termination and messages never
  // carry over between cases. The struct's members initialise in order, giving the application its
  // backend first. The first answer dismisses the error box and the second answers the question.
  const struct {
    std::deque<Answer> answers;
    bool ends;
  } cases[] = {{{Answer::Ok, Answer::Yes}, true},
               {{Answer::Ok, Answer::No}, false},
               {{}, false}};  // {}: Esc
  for (const auto& c : cases) {
    struct {
      ScriptedBackend backend;
      Application app{backend};
      Form main{app, "Main", "Kalorvik"};
    } t;
    t.main.Show();
    int runs = 0;
    // The handler runs once per close whatever the answer; a Yes ends the program without calling
    // it again.
    t.main.OnClose = [&](CloseAction& a) {
      ++runs;
      a = CloseAction::Free;
      throw IoError("kan inte skriva", "proj.kdi");
    };
    t.backend.answers = c.answers;
    // UserClose returns true only when the user answers Yes. Only then are both Terminated and the
    // backend's quit set.
    EXPECT_EQ(t.main.UserClose(), c.ends);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(t.app.Terminated(), c.ends);
    EXPECT_EQ(t.backend.quit, c.ends);
    ASSERT_EQ(t.backend.messages.size(), 2u);
    EXPECT_EQ(t.backend.messages[0].text, "In/ut-fel: kan inte skriva (proj.kdi)");
    EXPECT_EQ(t.backend.messages[0].icon, MsgIcon::Error);
    EXPECT_EQ(t.backend.messages[1].text, "Ändringarna kunde inte sparas. Avsluta ändå?");
    EXPECT_EQ(t.backend.messages[1].icon, MsgIcon::Question);
    EXPECT_EQ(t.backend.messages[1].buttons, MsgButtons::YesNo);
  }
}

// A window other than the main one whose close handler throws stays shown, without the question.
// Its ConvertError text is shown as it is, with no prefix.
TEST_F(FormTest, ErrorInAnotherWindowsCloseHandlerKeepsItOpenWithoutAQuestion) {
  dialog.Show();
  dialog.OnClose = [](CloseAction&) { throw ConvertError("'x' är inte ett giltigt heltal"); };
  EXPECT_FALSE(dialog.UserClose());
  EXPECT_TRUE(dialog.IsShown());
  EXPECT_FALSE(app.Terminated());
  ASSERT_EQ(backend.messages.size(), 1u);
  EXPECT_EQ(backend.LastMessage(), "'x' är inte ett giltigt heltal");
}

// For the main window, every action but None ends the program, Hide included, and the backend is
// told to quit.
TEST_F(FormTest, ClosingTheMainWindowEndsTheProgramUnlessTheHandlerSaysNone) {
  main.Show();
  main.OnClose = [](CloseAction& a) { a = CloseAction::None; };
  EXPECT_FALSE(main.UserClose());
  EXPECT_FALSE(app.Terminated());

  main.OnClose = [](CloseAction& a) { a = CloseAction::Hide; };
  EXPECT_TRUE(main.UserClose());
  EXPECT_TRUE(app.Terminated());
  EXPECT_TRUE(backend.quit);
}

// Unlike other windows, the main window offers Free, and Close then ends the program.
TEST_F(FormTest, MainWindowCloseOffersFree) {
  main.Show();
  CloseAction offered = CloseAction::None;
  main.OnClose = [&](CloseAction& a) { offered = a; };
  EXPECT_TRUE(main.Close());
  EXPECT_EQ(offered, CloseAction::Free);
  EXPECT_TRUE(app.Terminated());
}

// The window's key handler gets keys only with keyPreview on. The key is passed by reference, and
// one the handler leaves alone comes back unchanged.
TEST_F(FormTest, KeyPreviewSeesEveryKeyWithoutConsumingIt) {
  int seen = 0;
  main.OnKeyDown = [&](int& key, ShiftState) { seen = key; };
  int key = keys::kDelete;
  main.UserKeyDown(key, {});
  EXPECT_EQ(seen, 0);  // without key preview the window sees nothing
  main.keyPreview = true;
  main.UserKeyDown(key, {});
  EXPECT_EQ(seen, keys::kDelete);
  EXPECT_EQ(key, keys::kDelete);
}

}  // namespace
}  // namespace plat
