/*
 * Builds the test form from the models, shows it for each fixture, and drives the real widgets
 * with QTest mouse and key events. The click helpers find a control's bound widget and click at
 * the centre of the widget, of a tab, or of a grid cell. WithModalSteps plays scripted steps into
 * modal windows from a 10 ms timer while `run` sits in their event loops. It retries a step every
 * half second and ends a window that stays open for 20 seconds.
 */
#include "platform_qt/qt_test_support.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <chrono>

TestForm::TestForm(plat::Application& app) : Form(app, "TestForm", "Testfönster") {
  clientWidth = 720;
  clientHeight = 520;
  SetMenu(&menu);
  fields.SetCaption("Uppgifter");
  fields.layout = plat::LayoutKind::Grid;
  fields.layoutColumns = 4;
  pathLabel.showAccelChar = false;
  pathLabel.placement.colSpan = 2;
  number.SetMaxLength(4);
  kind.AddItem("Radiator");
  kind.AddItem("Konvektor");
  kind.AddItem("Golvvärme");
  pages.placement.stretch = 1;
  listPage.layout = plat::LayoutKind::Horizontal;
  big.placement.stretch = 3;
  target.placement.stretch = 1;
  big.options.editing = true;
  big.options.tabs = true;
  // A width of zero hides column 2.
  big.SetColWidth(2, 0);
  // Fixed row 0 gets the headings "Kolumn A" to "Kolumn D".
  for (int c = 0; c < 4; ++c) big.SetCell(c, 0, std::string("Kolumn ") + char('A' + c));
  target.SetCell(0, 0, "Mål");
  amount.SetLimits(0, 100);
  buttons.layout = plat::LayoutKind::Horizontal;
  logo.stretch = false;
  print.glyph = "print";
  ok.modalResult = plat::ModalResult::Ok;
  cancel.modalResult = plat::ModalResult::Cancel;
}

QtFormTest::QtFormTest() {
  form.Show();
  QWidget* window = plat::qt::WidgetOf(form);
  window->activateWindow();
  // Type and Key send to the focus widget, so the form must be active before a test body runs.
  EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

QtFormTest::~QtFormTest() = default;

QPoint WidgetClicks::CellCentre(const plat::StringGrid& grid, int col, int row) const {
  QTableView* view = View(grid);
  // Model rows begin below the fixed rows: with one fixed row, grid row 3 is model row 2.
  return view->visualRect(view->model()->index(row - grid.FixedRows(), col)).center();
}

void WidgetClicks::ClickCell(const plat::StringGrid& grid, int col, int row) {
  QTest::mouseClick(View(grid)->viewport(), Qt::LeftButton, {}, CellCentre(grid, col, row));
}

void WidgetClicks::ClickOn(const plat::Control& control) {
  QWidget* w = plat::qt::WidgetOf(control);
  QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void WidgetClicks::ClickTab(const plat::PageControl& pages, int index) {
  auto* bar = plat::qt::WidgetOf(pages)->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

void QtFormTest::Type(const QString& text) {
  // Each character goes as its Latin-1 key to whichever widget has the focus at that moment.
  for (QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

void QtFormTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void WithModalSteps(const std::vector<std::function<void(QWidget*)>>& steps,
                    const std::function<void()>& run) {
  // A window that is shown but not yet active may drop the input a step sends it, so a step
  // waits for the activation, and one whose window stays open is played again until it takes.
  constexpr std::chrono::milliseconds kRetryAfter{500};
  constexpr std::chrono::seconds kGiveUpAfter{20};
  using Clock = std::chrono::steady_clock;
  // The index of the next step to start, which is also the count of steps started.
  size_t next = 0;
  // The window whose step ran and is watched until it closes; QPointer becomes null if the window
  // is deleted.
  QPointer<QWidget> playing;
  // A shown modal window that is still waiting for activation.
  QPointer<QWidget> waiting;
  Clock::time_point shownAt;
  Clock::time_point firstTry;
  Clock::time_point lastTry;
  bool stuck = false;
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (playing && modal == playing && playing->isVisible()) {
      const Clock::time_point now = Clock::now();
      // After 20 seconds of retries the window is ended so that `run` can return.
      if (now - firstTry >= kGiveUpAfter) {
        // Ending the window lets the code under test return, so the test fails instead of
        // waiting for ever.
        stuck = true;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
          dialog->done(QDialog::Rejected);
        else
          modal->close();
        playing = nullptr;
      } else if (now - lastTry >= kRetryAfter) {
        lastTry = now;
        // Replays the last started step, because `next` has already moved past it.
        steps[next - 1](modal);
      }
      return;
    }
    // The played window has closed or another has replaced it, so the next step may start.
    playing = nullptr;
    if (!modal || next >= steps.size() || !modal->isVisible()) return;
    if (modal != waiting) {
      waiting = modal;
      // A newly seen window starts its half-second wait for activation.
      shownAt = Clock::now();
    }
    // A platform that never activates the window gets the step a little later all the same.
    if (!modal->isActiveWindow() && Clock::now() - shownAt < kRetryAfter) return;
    waiting = nullptr;
    playing = modal;
    // Both times restart, so retries and the give-up limit count from this first try.
    firstTry = lastTry = Clock::now();
    steps[next++](modal);
  });
  timer.start();
  // The timer keeps firing inside the nested event loop of each modal window that `run` opens.
  run();
  timer.stop();
  EXPECT_FALSE(stuck) << "a modal window did not close after its step";
  // Fewer steps started than given means an expected window never opened.
  EXPECT_EQ(next, steps.size()) << "modal windows left unplayed";
}
