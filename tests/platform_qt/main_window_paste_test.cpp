// Long pastes into the main window's length-limited fields: the clipboard's text goes in at
// the caret as far as it fits, the rest of the field stays, and the change handler runs once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include "platform/qt/binding.h"
#include "platform_qt/main_window_program.h"
#include "platform_qt/qt_test_support.h"

namespace {

class MainWindowPasteTest : public testing::Test, protected WidgetClicks {
 protected:
  // Every test starts with the same clipboard text: ten "ÅkervägenN" pieces of 10 characters each,
  // 100 characters in all.
  MainWindowPasteTest() {
    for (int i = 0; i < 10; ++i) pasted += QStringLiteral("Åkervägen%1").arg(i);
    QApplication::clipboard()->setText(pasted);
  }
  void ShowPage(int index) {
    auto* bar = plat::qt::WidgetOf(f.PageControl1)->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  }
  // Counts the change handler's runs, keeping the window's own handler.
  template <class C>
  void CountChanges(C& control) {
    // The window's own handler is captured by value before it is replaced, so it still runs after
    // the count. A paste that changes the text should raise the count by exactly one.
    control.OnChange = [this, own = control.OnChange] {
      ++changes;
      if (own) own();
    };
  }
  // Types `before` and `after` into the line and leaves the caret between them.
  static void TypeAround(QLineEdit* line, const QString& before, const QString& after) {
    QTest::keyClicks(line, before + after);
    // Moves the caret back over `after`, so a paste lands between the two typed parts.
    for (int i = 0; i < after.size(); ++i) QTest::keyClick(line, Qt::Key_Left);
  }

  MessageWatch messages;
  QtProgram p;
  TForm1& f = p.program.Form1();
  QString pasted;
  int changes = 0;
};

TEST_F(MainWindowPasteTest, EditKeepsWhatFitsOfALongPaste) {
  ASSERT_EQ(pasted.size(), 100);
  ShowPage(1);
  auto* line = dynamic_cast<QLineEdit*>(plat::qt::WidgetOf(f.Anl1));
  ASSERT_NE(line, nullptr);
  QTest::mouseClick(line, Qt::LeftButton, {}, line->rect().center());
  // Selecting all first makes the typed text replace whatever the field already held.
  line->selectAll();
  TypeAround(line, QStringLiteral("Hus "), QStringLiteral(" 12"));
  CountChanges(f.Anl1);

  QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
  // The field is full at 60 characters: 4 for "Hus ", 3 for " 12", which leaves 53 for the paste.
  // The caret then stands at 4 + 53 = 57.
  const QString expected = QStringLiteral("Hus ") + pasted.left(53) + QStringLiteral(" 12");
  EXPECT_EQ(line->text(), expected);
  EXPECT_EQ(f.Anl1.Text(), expected.toStdString());
  EXPECT_EQ(line->cursorPosition(), 57) << "the caret stands after what was inserted";
  EXPECT_EQ(changes, 1);

  // The field is already full, so a second paste must insert nothing and must not run the change
  // handler.
  QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(f.Anl1.Text(), expected.toStdString()) << "a full field takes nothing more";
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(messages.texts, std::vector<std::string>{});
}

TEST_F(MainWindowPasteTest, ComboBoxTextKeepsWhatFitsOfALongPaste) {
  ShowPage(0);
  auto* box = dynamic_cast<QComboBox*>(plat::qt::WidgetOf(f.UserComboBox));
  ASSERT_NE(box, nullptr);
  QLineEdit* line = box->lineEdit();
  QTest::mouseClick(line, Qt::LeftButton, {}, line->rect().center());
  line->selectAll();
  TypeAround(line, QStringLiteral("Anna "), QStringLiteral(" (Lund)"));
  CountChanges(f.UserComboBox);

  QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
  // 5 characters for "Anna " and 7 for " (Lund)" leave 8 for the paste, so the box holds 20
  // characters. The caret then stands at 5 + 8 = 13.
  const QString expected = QStringLiteral("Anna ") + pasted.left(8) + QStringLiteral(" (Lund)");
  EXPECT_EQ(line->text(), expected);
  EXPECT_EQ(f.UserComboBox.Text(), expected.toStdString());
  EXPECT_EQ(line->cursorPosition(), 13);
  EXPECT_EQ(changes, 1);
}

TEST_F(MainWindowPasteTest, GridNameCellKeepsWhatFitsOfALongPaste) {
  ShowPage(2);
  ClickCell(f.StringGrid1, 0, 2);
  // The first key opens the cell editor, which then has the focus. The rest is typed into that
  // editor.
  QTest::keyClick(QApplication::focusWidget(), 'T');
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  TypeAround(editor, QStringLiteral("ak "), QStringLiteral(" 2"));

  QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  // 4 characters for "Tak " and 2 for " 2" leave 9 of the name cell's 15. The caret ends at 4 + 9
  // = 13.
  const QString expected = QStringLiteral("Tak ") + pasted.left(9) + QStringLiteral(" 2");
  EXPECT_EQ(editor->text(), expected);
  EXPECT_EQ(f.StringGrid1.Cell(0, 2), expected.toStdString());
  EXPECT_EQ(editor->cursorPosition(), 13);
}

TEST_F(MainWindowPasteTest, ATextSetFromCodeIsShownWholeAndMayOnlyShrink) {
  ShowPage(1);
  auto* line = dynamic_cast<QLineEdit*>(plat::qt::WidgetOf(f.Signatur));
  ASSERT_NE(line, nullptr);
  const std::string longer = pasted.left(40).toStdString();
  // Text set from code bypasses the length limit, so all 40 characters are shown.
  f.Signatur.SetText(longer);
  EXPECT_EQ(line->text(), pasted.left(40));
  QTest::mouseClick(line, Qt::LeftButton, {}, line->rect().center());
  line->end(false);
  QTest::keyClick(line, Qt::Key_Backspace);
  EXPECT_EQ(f.Signatur.Text(), pasted.left(39).toStdString());
  QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
  // After the Backspace the text is still longer than the field allows. Neither the paste nor the
  // typed X may add to it.
  QTest::keyClick(line, Qt::Key_X);
  EXPECT_EQ(f.Signatur.Text(), pasted.left(39).toStdString());
  EXPECT_EQ(line->text(), pasted.left(39));
}

}  // namespace
