// Edits, check boxes, combo boxes and labels: the user's actions reach the model once, and
// values written from code show without coming back as user events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform_qt/qt_test_support.h"

namespace {

using Entries = std::vector<std::string>;

// The pixels of a check box's or radio button's label that stand out from the colour behind
// it (the grey most of the label's pixels have), and their mean grey.
struct Ink {
  int count = 0;
  int meanGrey = 0;
};
// The label's rectangle comes from the style; the most common grey in the label is taken as the
// background, and pixels that differ from it by 40 or more count as ink. On silver (grey 192),
// greys 153 to 231 are skipped and black text counts.
Ink LabelInk(QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  const bool radio = qobject_cast<QRadioButton*>(&button) != nullptr;
  const QRect label = button.style()->subElementRect(
      radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button);
  // Grabbed from the window, as the label shows on what lies behind it.
  QWidget* window = button.window();
  const QImage image =
      window->grab(QRect(button.mapTo(window, label.topLeft()), label.size())).toImage();
  std::vector<int> greys(256);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++greys[qGray(image.pixel(x, y))];
  const int behind = static_cast<int>(std::max_element(greys.begin(), greys.end()) - greys.begin());
  Ink ink;
  long sum = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const int grey = qGray(image.pixel(x, y));
      if (std::abs(grey - behind) < 40) continue;
      ++ink.count;
      sum += grey;
    }
  // With no ink, meanGrey stays 0 and no division by zero occurs.
  if (ink.count > 0) ink.meanGrey = static_cast<int>(sum / ink.count);
  return ink;
}

class FieldBindingTest : public QtFormTest {
 protected:
  FieldBindingTest() {
    form.name.OnChange = [this] { log.push_back("change " + form.name.Text()); };
    form.active.OnClick = [this] {
      log.push_back(form.active.Checked() ? "checked" : "unchecked");
    };
    form.kind.OnChange = [this] { log.push_back("kind change " + form.kind.Text()); };
    form.kind.OnClick = [this] { log.push_back("kind click"); };
  }
};

TEST_F(FieldBindingTest, TypingRunsTheChangeHandlerOncePerKeystroke) {
  // The click gives the edit focus, so the typed keys reach it.
  ClickOn(form.name);
  Type("ab");
  EXPECT_EQ(form.name.Text(), "ab");
  EXPECT_EQ(log, (std::vector<std::string>{"change a", "change ab"}));
}

TEST_F(FieldBindingTest, TextFromCodeShowsAndRunsOnlyTheModelsOwnChange) {
  // SetText runs the model's OnChange once; the widget's own text change does not come back as a
  // second entry.
  form.name.SetText("Kök");
  EXPECT_EQ(Widget<QLineEdit>(form.name)->text(), QString::fromUtf8("Kök"));
  EXPECT_EQ(log, (std::vector<std::string>{"change Kök"}));
}

TEST_F(FieldBindingTest, MaximumLengthStopsTypingButNotCode) {
  ClickOn(form.number);
  // The number edit stops typing after four characters, while SetText puts in all seven.
  Type("123456");
  EXPECT_EQ(form.number.Text(), "1234");
  form.number.SetText("9876543");
  EXPECT_EQ(Widget<QLineEdit>(form.number)->text(), "9876543");
}

TEST_F(FieldBindingTest, ReadOnlyColourAndHintFollowTheModel) {
  auto* line = Widget<QLineEdit>(form.name);
  form.name.SetReadOnly(true);
  form.name.SetColor(plat::colors::kRed);
  // A "\r" in the hint becomes a line break in the tooltip.
  form.name.SetHint("Rad ett\rRad två");
  EXPECT_TRUE(line->isReadOnly());
  EXPECT_EQ(line->palette().color(QPalette::Base), QColor(255, 0, 0));
  EXPECT_EQ(line->toolTip(), QString::fromUtf8("Rad ett\nRad två"));
  // kWindow gives back the application's base colour, not a fixed one.
  form.name.SetColor(plat::colors::kWindow);
  EXPECT_EQ(line->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
  form.name.SetEnabled(false);
  EXPECT_FALSE(line->isEnabled());
}

TEST_F(FieldBindingTest, CheckBoxClickTogglesOnceAndCodeDoesNotEcho) {
  ClickOn(form.active);
  EXPECT_TRUE(form.active.Checked());
  // The second entry comes from SetChecked running the model's OnClick itself; the widget's toggle
  // is not passed on again, so each change is logged once.
  form.active.SetChecked(false);
  EXPECT_FALSE(Widget<QCheckBox>(form.active)->isChecked());
  EXPECT_EQ(log, (std::vector<std::string>{"checked", "unchecked"}));
}

TEST_F(FieldBindingTest, ComboTextFromCodeRunsNothingTypingAndPickingDo) {
  auto* combo = Widget<QComboBox>(form.kind);
  // Neither code call logs anything, and item 2 is "Golvvärme".
  form.kind.SetText("Konvektor");
  form.kind.SetItemIndex(2);
  EXPECT_EQ(combo->currentText(), QString::fromUtf8("Golvvärme"));
  EXPECT_TRUE(log.empty());
  ClickOn(form.kind);
  combo->lineEdit()->selectAll();
  Type("x");
  EXPECT_EQ(form.kind.Text(), "x");
  // A pick logs the click before the change, here to item 0, "Radiator".
  emit combo->activated(0);
  EXPECT_EQ(form.kind.Text(), "Radiator");
  EXPECT_EQ(log, (std::vector<std::string>{"kind change x", "kind click", "kind change Radiator"}));
}

TEST_F(FieldBindingTest, AClickInTheComboTextIsNoPickADoubleClickIsOne) {
  form.kind.OnDblClick = [this] { log.push_back("kind double click"); };
  QLineEdit* line = Widget<QComboBox>(form.kind)->lineEdit();
  // A single click in the combo's text logs nothing; the double click logs once and leaves the
  // focus on the combo.
  QTest::mouseClick(line, Qt::LeftButton, {}, line->rect().center());
  QTest::mouseDClick(line, Qt::LeftButton, {}, line->rect().center());
  EXPECT_EQ(form.FocusedControl(), &form.kind);
  EXPECT_EQ(log, (std::vector<std::string>{"kind double click"}));
}

TEST_F(FieldBindingTest, LabelsHideMnemonicsUnlessTheyShowDataAsItStands) {
  EXPECT_EQ(Widget<QLabel>(form.nameLabel)->text(), "Namn");
  // The name label shows no mnemonic marker, while the path label keeps its "&" as data.
  EXPECT_EQ(Widget<QLabel>(form.pathLabel)->text(), "C:\\Projekt\\A&B");
}

TEST_F(FieldBindingTest, SpinEditKeepsToItsLimits) {
  auto* spin = Widget<QSpinBox>(form.amount);
  int changes = 0;
  form.amount.OnChange = [&] { ++changes; };
  // 250 is clamped to the maximum 100; stepDown gives 99, and each of the two value changes runs
  // OnChange once.
  form.amount.SetValue(250);
  EXPECT_EQ(spin->value(), 100);
  spin->stepDown();
  EXPECT_EQ(form.amount.Value(), 99);
  EXPECT_EQ(changes, 2);
}

TEST_F(FieldBindingTest, SpinEditTypedBelowItsMinimumIsClampedWhenLeft) {
  form.pages.SetActivePageIndex(1);
  form.amount.SetLimits(5, 95);
  form.amount.SetValue(55);
  ClickOn(form.amount);
  auto* spin = Widget<QSpinBox>(form.amount);
  spin->selectAll();
  // "3" is below the minimum 5; leaving the field clamps both the model and the widget to 5.
  QTest::keyClicks(spin, "3");
  ClickOn(form.name);
  EXPECT_EQ(form.amount.Value(), 5);
  EXPECT_EQ(spin->value(), 5);
}

TEST_F(FieldBindingTest, SpeedAndSpinButtonsClickWithoutTakingTheFocus) {
  ClickOn(form.number);
  Entries seen;
  form.number.OnExit = [&] { seen.push_back("exit Number"); };
  form.print.OnClick = [&] { seen.push_back("print"); };
  form.stepper.OnUpClick = [&] { seen.push_back("up"); };
  form.stepper.OnDownClick = [&] { seen.push_back("down"); };
  // The print button and the stepper's arrows run their handlers, yet the number edit keeps the
  // focus and OnExit never runs.
  ClickOn(form.print);
  QWidget* stepper = plat::qt::WidgetOf(form.stepper);
  // The stepper's top child, near y 2, is the up button, and its bottom child the down button.
  QTest::mouseClick(stepper->childAt(stepper->width() / 2, 2), Qt::LeftButton);
  QTest::mouseClick(stepper->childAt(stepper->width() / 2, stepper->height() - 3), Qt::LeftButton);
  EXPECT_EQ(seen, (Entries{"print", "up", "down"}));
  EXPECT_EQ(form.FocusedControl(), &form.number);
  EXPECT_EQ(QApplication::focusWidget(), plat::qt::WidgetOf(form.number));
}

TEST_F(FieldBindingTest, ClicksOnEditsAndLabelsAreTheirClicks) {
  Entries seen;
  form.number.OnClick = [&] { seen.push_back("click Number"); };
  form.numberLabel.OnClick = [&] { seen.push_back("click NumberLabel"); };
  form.number.OnDblClick = [&] { seen.push_back("double Number"); };
  ClickOn(form.numberLabel);
  // A double click is a click, the double click, and a release that clicks no more.
  ClickOn(form.number);
  QWidget* number = plat::qt::WidgetOf(form.number);
  QTest::mouseDClick(number, Qt::LeftButton);
  QTest::mouseRelease(number, Qt::LeftButton);
  EXPECT_EQ(seen, (Entries{"click NumberLabel", "click Number", "double Number"}));
  EXPECT_EQ(form.FocusedControl(), &form.number);
}

// On a silver window a disabled check box and the items of a disabled radio group still show
// their labels, greyed: lighter than while enabled, as many pixels drawn.
TEST_F(FieldBindingTest, DisabledCheckBoxesAndRadioItemsShowTheirLabelsGreyed) {
  // 0xC0C0C0 makes the window silver, grey 192 behind the labels.
  form.SetColor(0xC0C0C0);
  ClickTab(form.pages, 1);
  std::vector<QAbstractButton*> buttons{Widget<QCheckBox>(form.active)};
  for (QRadioButton* item : plat::qt::WidgetOf(form.method)->findChildren<QRadioButton*>())
    buttons.push_back(item);
  // The check box and the three radio items of the method group.
  ASSERT_EQ(buttons.size(), 4u);
  std::vector<Ink> enabled;
  for (QAbstractButton* b : buttons) enabled.push_back(LabelInk(*b));
  form.active.SetEnabled(false);
  form.method.SetEnabled(false);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    ASSERT_FALSE(buttons[i]->isEnabled());
    const Ink disabled = LabelInk(*buttons[i]);
    const QString name = buttons[i]->text();
    // An enabled label draws more than 20 ink pixels; when disabled it keeps more than half of
    // them, and its mean grey is more than 40 lighter.
    EXPECT_GT(enabled[i].count, 20) << name.toStdString();
    EXPECT_GT(disabled.count, enabled[i].count / 2) << name.toStdString();
    EXPECT_GT(disabled.meanGrey, enabled[i].meanGrey + 40) << name.toStdString();
  }
}

}  // namespace
