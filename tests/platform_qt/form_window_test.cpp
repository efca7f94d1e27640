// Windows: the picture of a bound form, focus moves reported to the model (and refused ones
// undone), key preview, closing through the model, modal results, message boxes and pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "platform/qt/ui.h"
#include "platform_qt/qt_test_support.h"

namespace {

using Entries = std::vector<std::string>;

class FormWindowTest : public QtFormTest {
 protected:
  // Appends "enter <Name>" and "exit <Name>" to log each time the control gains or loses focus, so
  // a test can compare the exact order of focus events. The lambdas capture the control by
  // reference, so it must outlive every focus change that follows in the test.
  void Track(plat::Control& c) {
    c.OnEnter = [this, &c] { log.push_back("enter " + c.Name()); };
    c.OnExit = [this, &c] { log.push_back("exit " + c.Name()); };
  }
};

// A second window with a field and the usual buttons.
class Dialog : public plat::Form {
 public:
  // Lays the button panel out horizontally and gives the Ok button a modal result, so a click on
  // it ends ShowModal with ModalResult::Ok.
  explicit Dialog(plat::Application& app) : Form(app, "Dialog", "Dialog") {
    clientWidth = 240;
    clientHeight = 100;
    buttons.layout = plat::LayoutKind::Horizontal;
    ok.modalResult = plat::ModalResult::Ok;
  }
  plat::Edit field{this, "Field"};
  plat::Panel buttons{this, "Buttons"};
  // ok is a child of buttons, and members are built in declaration order, so buttons must stay
  // declared above it.
  plat::Button ok{&buttons, "Ok", "OK"};
};

// A bold window with a bold panel of its own colours, a disabled group box and a hidden label:
// each child shows its own look, not its container's.
class Dressed : public plat::Form {
 public:
  // Only the form and the panel get a look of their own. The label on the panel, the edit in the
  // group and the hidden label get none, so a test can see whether a child takes on its
  // container's look.
  explicit Dressed(plat::Application& app) : Form(app, "Dressed", "Klädd") {
    SetFontBold(true);
    panel.SetColor(plat::colors::kYellow);
    panel.SetFontColor(plat::colors::kRed);
    panel.SetFontBold(true);
    group.SetEnabled(false);
    hidden.SetVisible(false);
  }
  plat::Panel panel{this, "Panel"};
  plat::Label onPanel{&panel, "OnPanel", "På panelen"};
  plat::GroupBox group{this, "Group"};
  plat::Edit inGroup{&group, "InGroup"};
  plat::Label hidden{this, "Hidden", "Dold"};
};

// Qt passes fonts and palettes from parent widgets down to their children. The binding must stop
// that, so the label on the bold red-on-yellow panel stays non-bold, unfilled and in the system
// text colour.
TEST_F(FormWindowTest, ChildrenKeepTheirOwnLookInsideContainersOfAnother) {
  Dressed dressed(app);
  dressed.Show();
  auto* panel = plat::qt::WidgetOf(dressed.panel);
  auto* onPanel = plat::qt::WidgetOf(dressed.onPanel);
  auto* inGroup = plat::qt::WidgetOf(dressed.inGroup);
  ASSERT_TRUE(panel && onPanel && inGroup);
  // The application palette for the label's own widget class is the reference its text colour must
  // match.
  const QPalette system = QApplication::palette(onPanel);

  EXPECT_TRUE(panel->font().bold());
  EXPECT_TRUE(panel->autoFillBackground());
  EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(Qt::yellow));
  EXPECT_EQ(panel->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_FALSE(onPanel->font().bold());
  EXPECT_FALSE(onPanel->autoFillBackground());
  EXPECT_EQ(onPanel->palette().color(QPalette::WindowText), system.color(QPalette::WindowText));
  EXPECT_TRUE(onPanel->isVisible());
  EXPECT_FALSE(plat::qt::WidgetOf(dressed.hidden)->isVisible());

  // A disabled group box disables its children in Qt. Enabling the group from code must bring the
  // edit back, and showing the hidden label from code must reach its widget after the form is
  // shown.
  EXPECT_FALSE(inGroup->isEnabled());
  dressed.group.SetEnabled(true);
  EXPECT_TRUE(inGroup->isEnabled());
  dressed.hidden.SetVisible(true);
  EXPECT_TRUE(plat::qt::WidgetOf(dressed.hidden)->isVisible());
  dressed.Hide();
}

// Puts text in 30 rows and a red fill on cell (1,3), then grabs the form twice. The first grab is
// checked by size. The second is taken after a page switch, an item change, two list lines and a
// disabled control, and only checks that the write succeeds.
TEST_F(FormWindowTest, PictureOfTheFormIsWrittenAsPng) {
  for (int r = 1; r <= 30; ++r) {
    form.big.SetCell(0, r, "Rum " + std::to_string(r));
    form.big.SetCell(1, r, std::to_string(r * 10));
  }
  form.big.OnDrawCell = [](int col, int row, const plat::CellDrawState&, plat::CellPaint& paint) {
    if (col == 1 && row == 3) {
      paint.fill = true;
      paint.background = plat::colors::kRed;
    }
  };
  form.name.SetText("Kök");
  // A directory of its own, so that copies of the suite run side by side do not share the file.
  const QTemporaryDir dir;
  const std::string path = dir.filePath("kalorvik_test_form.png").toStdString();
  ASSERT_TRUE(plat::qt::GrabFormToPng(form, path));
  const QImage image(QString::fromStdString(path));
  // The image must be at least the client size, because the grab may also include a frame.
  EXPECT_GE(image.width(), form.clientWidth);
  EXPECT_GE(image.height(), form.clientHeight);
  form.pages.SetActivePageIndex(1);
  form.method.SetItemIndex(1);
  form.notes.Add("Första raden");
  form.notes.Add("Andra raden");
  form.active.SetEnabled(false);
  EXPECT_TRUE(
      plat::qt::GrabFormToPng(form, dir.filePath("kalorvik_test_form_other.png").toStdString()));
}

TEST_F(FormWindowTest, TheFirstFieldHasTheFocusAndMovesInsideOneGroupFireOnlyTheFields) {
  // The form starts with the focus on name. Moving to number stays inside one group, so the log
  // holds only the two fields' events and nothing for Fields. Clicking the untracked grid then
  // logs Number's exit followed by the group's exit.
  EXPECT_EQ(form.FocusedControl(), &form.name);
  Track(form.name);
  Track(form.number);
  Track(form.fields);
  ClickOn(form.number);
  EXPECT_EQ(log, (Entries{"exit Name", "enter Number"}));
  ClickCell(form.big, 0, 1);
  EXPECT_EQ(log, (Entries{"exit Name", "enter Number", "exit Number", "exit Fields"}));
}

TEST_F(FormWindowTest, AnExitHandlerThatKeepsTheFocusPutsItBack) {
  // The exit handler sets the focus back on the control being left. The binding must undo Qt's
  // focus move, so the model's focused control and Qt's focus widget both stay on name. The click
  // never reaches number's OnClick, which keeps the log empty.
  form.name.OnExit = [this] { form.name.SetFocus(); };
  form.number.OnClick = [this] { log.push_back("click Number"); };
  ClickOn(form.number);
  EXPECT_EQ(form.FocusedControl(), &form.name);
  EXPECT_EQ(QApplication::focusWidget(), plat::qt::WidgetOf(form.name));
  EXPECT_TRUE(log.empty());
  // Typed text lands in name, which shows that the keyboard focus really came back.
  Type("x");
  EXPECT_EQ(form.name.Text(), "x");
}

TEST_F(FormWindowTest, FocusSetFromCodeMovesTheKeyboardFocusOnceTheControlShows) {
  // holds also accepts a descendant, because a control's keyboard focus may sit on an inner
  // widget.
  const auto holds = [](const plat::Control& c) {
    QWidget* w = plat::qt::WidgetOf(c);
    return w == QApplication::focusWidget() || w->isAncestorOf(QApplication::focusWidget());
  };
  form.number.SetFocus();
  EXPECT_TRUE(holds(form.number));
  // amount is on page 1, which is hidden at this point. Its SetFocus has to take effect once the
  // page is activated.
  form.amount.SetFocus();
  form.pages.SetActivePageIndex(1);
  EXPECT_TRUE(holds(form.amount));
}

TEST_F(FormWindowTest, KeyPreviewSeesEveryKeyFirstAndCanSwallowIt) {
  // With keyPreview set, the form's OnKeyDown sees each key before the focused edit does, and
  // setting key to 0 swallows it. Typing "aq" records 'A' and 'Q' but leaves only "a" in the edit,
  // and the F5 press is recorded as the third key.
  form.keyPreview = true;
  std::vector<int> keys;
  form.OnKeyDown = [&](int& key, plat::ShiftState) {
    keys.push_back(key);
    if (key == 'Q') key = 0;
  };
  ClickOn(form.name);
  Type("aq");
  Key(Qt::Key_F5);
  EXPECT_EQ(keys, (std::vector<int>{'A', 'Q', 116}));
  EXPECT_EQ(form.name.Text(), "a");
}

TEST_F(FormWindowTest, BindingAllFormsBuildsTheWindowsOfThoseNotShownYet) {
  // A form not shown yet has no widgets, so WidgetOf returns null. BindAll builds them hidden, and
  // text set on the model then reaches the QLineEdit before the window ever appears.
  Dialog dialog(app);
  EXPECT_EQ(plat::qt::WidgetOf(dialog.field), nullptr);
  TheUi().BindAll(app);
  ASSERT_NE(plat::qt::WidgetOf(dialog.field), nullptr);
  EXPECT_FALSE(plat::qt::WidgetOf(dialog)->isVisible());
  dialog.field.SetText("Före visning");
  EXPECT_EQ(Widget<QLineEdit>(dialog.field)->text(), QString::fromUtf8("Före visning"));
}

// Closing the Qt window goes through the model's OnClose. CloseAction::None keeps the window
// visible and IsShown true. Once the handler is cleared, the default action hides the window.
TEST_F(FormWindowTest, TheCloseButtonAsksTheModelWhichMayRefuse) {
  Dialog dialog(app);
  dialog.Show();
  QWidget* window = plat::qt::WidgetOf(dialog);
  ASSERT_TRUE(window->isVisible());
  dialog.OnClose = [](plat::CloseAction& action) { action = plat::CloseAction::None; };
  window->close();
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(dialog.IsShown());
  dialog.OnClose = nullptr;
  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(dialog.IsShown());
}

// WithModalSteps runs each step against the modal window once it is up, while the second callable
// blocks in ShowModal. A click on OK gives Ok, and Esc gives Cancel. Afterwards the dialog is
// hidden and the main form is the active form again.
TEST_F(FormWindowTest, AModalFormReturnsItsButtonsResultAndEscCancels) {
  Dialog dialog(app);
  plat::ModalResult result = plat::ModalResult::None;
  WithModalSteps(
      {[&](QWidget*) { QTest::mouseClick(plat::qt::WidgetOf(dialog.ok), Qt::LeftButton); }},
      [&] { result = dialog.ShowModal(); });
  EXPECT_EQ(result, plat::ModalResult::Ok);
  WithModalSteps({[](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }},
                 [&] { result = dialog.ShowModal(); });
  EXPECT_EQ(result, plat::ModalResult::Cancel);
  EXPECT_FALSE(plat::qt::WidgetOf(dialog)->isVisible());
  EXPECT_EQ(app.ActiveForm(), &form);
}

// For each button set, Esc must give the least committing answer. That is Ok when Ok is the only
// choice, No for YesNo, and Cancel whenever Cancel is offered, but never Yes.
TEST_F(FormWindowTest, MessageBoxesAreTitledAndEscNeverConfirms) {
  struct Case {
    plat::MsgButtons buttons;
    plat::Answer escape;
  };
  for (const Case& c : {Case{plat::MsgButtons::Ok, plat::Answer::Ok},
                        Case{plat::MsgButtons::YesNo, plat::Answer::No},
                        Case{plat::MsgButtons::YesCancel, plat::Answer::Cancel},
                        Case{plat::MsgButtons::YesNoCancel, plat::Answer::Cancel}}) {
    QString title;
    QString text;
    plat::Answer answer = plat::Answer::Yes;
    // The step reads the title and text before pressing Esc. The cast relies on the modal widget
    // being the QMessageBox.
    WithModalSteps({[&](QWidget* w) {
                     title = w->windowTitle();
                     text = static_cast<QMessageBox*>(w)->text();
                     QTest::keyClick(w, Qt::Key_Escape);
                   }},
                   [&] {
                     answer = app.MessageDlg("Spara?\rÄndringar finns", plat::MsgIcon::Question,
                                             c.buttons);
                   });
    EXPECT_EQ(answer, c.escape);
    EXPECT_EQ(title, "Kalorvik");
    // The model's "\r" line break is shown as "\n" in the box text.
    EXPECT_EQ(text, QString::fromUtf8("Spara?\nÄndringar finns"));
  }
  plat::Answer answer = plat::Answer::No;
  // Clicking the Yes button directly must return Answer::Yes.
  WithModalSteps(
      {[](QWidget* w) { static_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click(); }}, [&] {
        answer = app.MessageDlg("Ta bort?", plat::MsgIcon::Warning, plat::MsgButtons::YesNo);
      });
  EXPECT_EQ(answer, plat::Answer::Yes);
}

// The frame around the pages is drawn in bands of rows; it comes out as Qt's own tab widget of
// the same size and tabs draws it.
TEST_F(FormWindowTest, TheFrameAroundThePagesIsDrawnAsQtsOwn) {
  // Builds a plain QTabWidget with the same tab texts, tab font and size as the bound one.
  // Rendering with DrawWindowBackground but without DrawChildren draws only each widget itself,
  // leaving the page contents out, so only the frame and the tabs are compared.
  auto* tabs = qobject_cast<QTabWidget*>(plat::qt::WidgetOf(form.pages));
  ASSERT_NE(tabs, nullptr);
  QTabWidget plain;
  plain.tabBar()->setFont(tabs->tabBar()->font());
  for (int i = 0; i < tabs->count(); ++i) plain.addTab(new QWidget, tabs->tabText(i));
  plain.resize(tabs->size());
  plain.show();  // lays out its pane
  const auto frameOnly = [](QTabWidget& w) {
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    w.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
  };
  // The pane must be taller than 200 pixels, so that drawing it in bands of rows spans more than
  // one band.
  ASSERT_GT(tabs->height(), 200);
  EXPECT_EQ(frameOnly(*tabs), frameOnly(plain));
}

// OnChanging runs before a tab click takes effect. With allow false, both the tab bar and the
// model stay on page 0 and OnChange does not run. Switching the page from code runs neither
// handler, so the log stays at three entries.
TEST_F(FormWindowTest, ATabClickAsksTheModelWhichMayRefuse) {
  auto* tabs = Widget<QTabWidget>(form.pages);
  bool allow = false;
  form.pages.OnChanging = [&](bool& can) {
    log.push_back("changing");
    can = allow;
  };
  form.pages.OnChange = [this] { log.push_back("change"); };
  QTabBar* bar = tabs->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(form.pages.ActivePageIndex(), 0);
  allow = true;
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_EQ(form.pages.ActivePageIndex(), 1);
  EXPECT_EQ(log, (Entries{"changing", "changing", "change"}));
  form.pages.SetActivePageIndex(0);
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(log.size(), 3u);
}

// Hiding amount's page from code must run none of the enter or exit handlers of amount or of
// pages.
TEST_F(FormWindowTest, APageShownFromCodeRunsNoExitHandlerOfTheFocusOnThePageItHides) {
  form.pages.SetActivePageIndex(1);
  ClickOn(form.amount);
  ASSERT_EQ(form.FocusedControl(), &form.amount);
  Track(form.amount);
  Track(form.pages);
  form.pages.SetActivePageIndex(0);
  EXPECT_EQ(Widget<QTabWidget>(form.pages)->currentIndex(), 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(FormWindowTest, DisablingOrHidingTheFocusedControlFromCodeRunsNoFocusHandler) {
  // Runs once disabling and once hiding number. Each pass first re-enables and re-shows it,
  // because the pass before left it disabled. The log is cleared after the click, so only events
  // caused by the change would show up.
  for (const bool hide : {false, true}) {
    SCOPED_TRACE(hide ? "hidden" : "disabled");
    form.number.SetEnabled(true);
    form.number.SetVisible(true);
    ClickOn(form.number);
    ASSERT_EQ(form.FocusedControl(), &form.number);
    log.clear();
    for (plat::Control* c : std::initializer_list<plat::Control*>{
             &form.name, &form.number, &form.kind, &form.active, &form.fields, &form.pages})
      Track(*c);
    if (hide) form.number.SetVisible(false);
    else form.number.SetEnabled(false);
    EXPECT_TRUE(log.empty());
  }
}

TEST_F(FormWindowTest, EveryResizeRunsTheConstrainedResizeHandlerWithGridsSizedAlsoOnHiddenPages) {
  // Page 1 is active during the resize, and the grid's client size must still follow the window.
  form.pages.SetActivePageIndex(1);
  const int width = form.big.clientWidth;
  const int height = form.big.clientHeight;
  std::vector<int> seen;
  form.OnConstrainedResize = [&](int& minW, int& minH, int&, int&) {
    seen.push_back(form.big.clientWidth);
    minW = 500;
    minH = 400;
  };
  QWidget* window = plat::qt::WidgetOf(form);
  // The window grows by 120 by 60. The grid must widen by more than 60 and grow by exactly 60 in
  // height. The width recorded by the handler's last run must equal the final width, and the
  // handler's minimum must reach the window's minimum width.
  window->resize(window->width() + 120, window->height() + 60);
  EXPECT_GT(form.big.clientWidth, width + 60);
  EXPECT_EQ(form.big.clientHeight, height + 60);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), form.big.clientWidth);
  EXPECT_GE(window->minimumWidth(), 400);
}

// Each window's OnActivate runs once when it becomes active. Coming back to the main window runs
// its handler and makes it the application's ActiveForm again.
TEST_F(FormWindowTest, ActivatingAnotherWindowAndComingBackRunsTheActivateHandlers) {
  Dialog dialog(app);
  int mainActivations = 0;
  int dialogActivations = 0;
  form.OnActivate = [&] { ++mainActivations; };
  dialog.OnActivate = [&] { ++dialogActivations; };
  dialog.Show();
  QWidget* dialogWindow = plat::qt::WidgetOf(dialog);
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialogWindow));
  EXPECT_EQ(dialogActivations, 1);
  QWidget* mainWindow = plat::qt::WidgetOf(form);
  mainWindow->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow));
  EXPECT_EQ(mainActivations, 1);
  EXPECT_EQ(app.ActiveForm(), &form);
}

}  // namespace
