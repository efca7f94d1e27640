// A combo box switched between its simple and drop-down styles, as the room search dialog does:
// each switch shows at once what the style promises, however often it happens, and the box
// keeps taking typing and picks as before.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "platform_qt/combo_box_look.h"
#include "platform_qt/qt_test_support.h"

namespace {

using plat::ComboStyle;

class ComboBoxStyleTest : public QtFormTest {
 protected:
  ComboBoxStyleTest() {
    form.kind.OnChange = [this] { log.push_back("change " + form.kind.Text()); };
    form.kind.OnClick = [this] { log.push_back("click"); };
  }

  QComboBox* Box() const { return Widget<QComboBox>(form.kind); }
};

TEST_F(ComboBoxStyleTest, EachSwitchShowsAPlainLineOrTheArrowWithTheListBehindIt) {
  QComboBox* box = Box();
  QAbstractItemView* list = box->view();
  const QPoint arrowSpot(box->width() - 8, box->height() / 2);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    form.kind.SetStyle(ComboStyle::Simple);
    EXPECT_TRUE(ArrowRect(*box).isEmpty());
    // The right end takes typing, not a drop.
    EXPECT_TRUE(TextFillsTheFrame(*box));
    EXPECT_EQ(DarkPixelsAtTheRightEnd(*box), 0);
    QTest::mouseClick(box, Qt::LeftButton, {}, arrowSpot);
    EXPECT_FALSE(list->isVisible());

    form.kind.SetStyle(ComboStyle::DropDown);
    EXPECT_FALSE(ArrowRect(*box).isEmpty());
    EXPECT_LT(box->lineEdit()->geometry().right(), ArrowRect(*box).left());
    EXPECT_GT(DarkPixelsAtTheRightEnd(*box), 0);
    QTest::mouseClick(box, Qt::LeftButton, {}, arrowSpot);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
  }
  EXPECT_TRUE(log.empty());
}

TEST_F(ComboBoxStyleTest, AfterSwitchesTypingAndPickingStillReachTheModel) {
  form.kind.SetMaxLength(3);
  for (ComboStyle style : {ComboStyle::Simple, ComboStyle::DropDown, ComboStyle::Simple})
    form.kind.SetStyle(style);
  ClickOn(form.kind);
  Box()->lineEdit()->selectAll();
  Type("abcd");
  EXPECT_EQ(form.kind.Text(), "abc");
  form.kind.SetStyle(ComboStyle::DropDown);
  form.kind.SetText("Konvektor");
  EXPECT_EQ(Box()->currentText(), "Konvektor");
  emit Box()->activated(2);
  EXPECT_EQ(form.kind.ItemIndex(), 2);
  EXPECT_EQ(log, (std::vector<std::string>{"change a", "change ab", "change abc", "click",
                                           "change Golvvärme"}));
}

}  // namespace
