// The manual from the keyboard and from the menu, in the real main window: each press of F1
// is one request, whichever control has the focus and wherever the focus goes meanwhile.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/qt/binding.h"
#include "platform_qt/main_window_program.h"

namespace {

using Texts = std::vector<std::string>;

class MainWindowManualTest : public testing::Test {
 protected:
  MessageWatch messages;
  QtProgram p;
  TForm1& f = p.program.Form1();
};

TEST_F(MainWindowManualTest, OnePressOfF1IsOneRequestForTheManual) {
  QWidget* window = plat::qt::WidgetOf(f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  // The first press finds the focus where start-up left it; the box that answers it takes the
  // focus away, and the second press finds it wherever it came back to.
  for (int press = 1; press <= 2; ++press) {
    messages.texts.clear();
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : window, Qt::Key_F1);
    EXPECT_EQ(messages.texts, Texts{"Hittar ej manual"}) << "press " << press;
  }
}

TEST_F(MainWindowManualTest, TheMenuItemIsOneRequestToo) {
  f.Manual1.UserClick();
  EXPECT_EQ(messages.texts, Texts{"Hittar ej manual"});
}

}  // namespace
