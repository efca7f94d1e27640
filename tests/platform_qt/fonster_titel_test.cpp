// Windows as wide as their titles: the window system puts an icon and its buttons beside the
// title and cuts the text ("K...ik") where they do not fit, so a message box with a short text
// and the narrow filter dialog are widened to hold the whole title.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include "platform_qt/main_window_program.h"
#include "platform_qt/qt_test_support.h"

namespace {

// Room for the title in a bold font and for at least an icon and three buttons beside it.
int TitleRoom(const QString& title) {
  QFont bold = QApplication::font();
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(title) + 100;
}

class FonsterTitel : public testing::Test, protected WidgetClicks {
 protected:
  QtProgram qt;
  TForm1& f = qt.program.Form1();
};

TEST_F(FonsterTitel, AShortMessageIsInABoxAsWideAsItsTitle) {
  QString title;
  int width = 0;
  WithModalSteps({[&](QWidget* box) {
                   title = box->windowTitle();
                   width = box->frameGeometry().width();
                   box->close();
                 }},
                 [&] { f.Manual1.UserClick(); });
  EXPECT_EQ(title, "Kalorvik");
  EXPECT_GE(width, TitleRoom(title));
}

TEST_F(FonsterTitel, TheFilterDialogIsAsWideAsItsTitle) {
  ClickTab(f.PageControl1, 2);
  ClickOn(f.VisaRadiatorForm);
  TForm2& lista = *qt.program.Windows().Form2;
  ASSERT_TRUE(lista.IsShown());
  ClickOn(lista.HojdRubrik);
  TForm3& filter = *qt.program.Windows().Form3;
  ASSERT_TRUE(filter.IsShown());
  QWidget* dialog = plat::qt::WidgetOf(filter);
  EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Filter för radiatorvisning"));
  EXPECT_GE(dialog->frameGeometry().width(), TitleRoom(dialog->windowTitle()));
}

}  // namespace
