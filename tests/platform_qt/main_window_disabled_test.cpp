// Before a project is open the buttons that need one are disabled, and a user sees it: their
// captions and icons are greyed, beside enabled buttons of the same kind that are not.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <algorithm>

#include "app/program.h"
#include "platform/qt/binding.h"
#include "platform_qt/main_window_program.h"

namespace {

// The darkest grey of the button as drawn: its caption's, since the frame is lighter.
int Darkest(const plat::Control& button) {
  QWidget* w = plat::qt::WidgetOf(button);
  const QImage image = w->grab().toImage();
  int darkest = 255;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
  return darkest;
}

TEST(MainWindowDisabled, ButtonsThatNeedAProjectAreGreyedUntilOneIsOpen) {
  TempDir dir;
  TestBackend backend(dir.File("kalorvik"));
  Program program(backend);
  program.Start({});
  TForm1& f = program.Form1();
  QWidget* window = plat::qt::WidgetOf(f);
  window->resize(1000, 700);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

  struct Case {
    const plat::Control& disabled;
    const plat::Control& enabled;
  };
  for (const Case& c :
       {Case{f.SoekFelSpeedButton, f.ExitSpeedButton}, Case{f.SaveAsButton, f.OpenButton}}) {
    ASSERT_FALSE(plat::qt::WidgetOf(c.disabled)->isEnabled()) << c.disabled.Name();
    EXPECT_GT(Darkest(c.disabled), Darkest(c.enabled) + 60)
        << c.disabled.Name() << " beside " << c.enabled.Name();
  }
}

}  // namespace
