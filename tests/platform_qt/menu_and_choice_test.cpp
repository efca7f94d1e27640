// The main menu and the radio group: the user's picks reach the model, the model's state
// shows, and neither takes the focus from the field being edited.
#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

#include "platform_qt/qt_test_support.h"

namespace {

class MenuAndChoiceTest : public QtFormTest {
 protected:
  // The first menu bar among the children of the form's bound widget.
  QMenuBar* Bar() const { return plat::qt::WidgetOf(form)->findChild<QMenuBar*>(); }
  // The actions of the first top-level menu, "&Arkiv": open, separator and quit, in that order.
  QList<QAction*> FileActions() const { return Bar()->actions().first()->menu()->actions(); }
  QList<QRadioButton*> Radios() const {
    // The group box bound to the radio group holds one radio button per item, so three here.
    return Widget<QGroupBox>(form.method)->findChildren<QRadioButton*>();
  }
};

TEST_F(MenuAndChoiceTest, MenusShowTheModelsItemsWithMnemonicsAndSeparators) {
  const QList<QAction*> top = Bar()->actions();
  ASSERT_EQ(top.size(), 2);
  EXPECT_EQ(top[0]->text(), "&Arkiv");
  EXPECT_EQ(top[1]->text(), QString::fromUtf8("&Hjälp"));
  const QList<QAction*> file = FileActions();
  ASSERT_EQ(file.size(), 3);
  EXPECT_EQ(file[0]->text(), QString::fromUtf8("&Öppna..."));
  EXPECT_TRUE(file[1]->isSeparator());
  // The changes are made through the models after `file` was taken, so the same actions must show
  // them.
  form.quitItem.SetEnabled(false);
  form.openItem.SetCaption("&Öppna projekt...");
  EXPECT_FALSE(file[2]->isEnabled());
  EXPECT_EQ(file[0]->text(), QString::fromUtf8("&Öppna projekt..."));
}

TEST_F(MenuAndChoiceTest, AMenuPickClicksTheItemAndLeavesTheFocusAlone) {
  int clicks = 0;
  int exits = 0;
  form.openItem.OnClick = [&] { ++clicks; };
  form.name.OnExit = [&] { ++exits; };
  // A menu pick must run OnClick once without firing the name field's OnExit.
  FileActions()[0]->trigger();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(exits, 0);
  EXPECT_EQ(form.FocusedControl(), &form.name);
}

TEST_F(MenuAndChoiceTest, RadioGroupFollowsTheModelAndReportsTheUsersPick) {
  // The radio group lies on the second page, which must be shown before its buttons can be
  // clicked.
  form.pages.SetActivePageIndex(1);
  std::vector<int> clicks;
  form.method.OnClick = [&] { clicks.push_back(form.method.ItemIndex()); };
  const QList<QRadioButton*> radios = Radios();
  ASSERT_EQ(radios.size(), 3);
  EXPECT_EQ(radios[1]->text(), QString::fromUtf8("&Luftomsättning"));
  // No button is checked before the model sets an index.
  for (QRadioButton* r : radios) EXPECT_FALSE(r->isChecked());
  form.method.SetItemIndex(2);
  EXPECT_TRUE(radios[2]->isChecked());
  // On the round indicator: a wide button is not clickable on its empty right part.
  const QPoint indicator(6, radios[0]->height() / 2);
  QTest::mouseClick(radios[0], Qt::LeftButton, {}, indicator);
  EXPECT_EQ(form.method.ItemIndex(), 0);
  // A second click on the already checked button leaves the index at 0.
  QTest::mouseClick(radios[0], Qt::LeftButton, {}, indicator);
  // Traced: SetItemIndex(2) records 2 and the first mouse click records 0; the repeated click on
  // the checked button records nothing.
  EXPECT_EQ(clicks, (std::vector<int>{2, 0}));
  // The clicked radio group holds the focus as a control of its own.
  EXPECT_EQ(form.FocusedControl(), &form.method);
}

}  // namespace
