// The combo box: nothing set from code runs a handler; the user's typing runs change, picking
// runs click then change; sorted lists order case-insensitively.
#include "platform/combo_box.h"

#include <gtest/gtest.h>

#include <string>

#include "model_fixture.h"

namespace plat {
namespace {

// The fixture points each handler at the log, so a test can see which handlers ran and in what
// order.
class ComboBoxTest : public ModelTest {
 protected:
  ComboBoxTest() {
    combo.OnChange = Log("change");
    combo.OnClick = Log("click");
    combo.OnDblClick = Log("dblclick");
  }
  ComboBox combo{&main, "ComboBox1"};
};

TEST_F(ComboBoxTest, PickingRunsClickThenChangeWithTheItemChosen) {
  combo.AddItem("Purmo");
  combo.AddItem("Rettig");
  Entries seen;
  // These two handlers replace the logging ones. They record the index and text at the moment each
  // one runs, which shows that both are already set when click runs.
  combo.OnClick = [&] {
    seen.push_back("click " + std::to_string(combo.ItemIndex()) + " " + combo.Text());
  };
  combo.OnChange = [&] { seen.push_back("change " + combo.Text()); };
  combo.UserPick(1);
  EXPECT_EQ(seen, (Entries{"click 1 Rettig", "change Rettig"}));
}

// The indexes 3 and -1 are both outside the single-item list. They are ignored, no handler runs,
// and no item becomes chosen.
TEST_F(ComboBoxTest, PickingOutsideTheListDoesNothing) {
  combo.AddItem("Purmo");
  combo.UserPick(3);
  combo.UserPick(-1);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(combo.ItemIndex(), -1);
}

TEST_F(ComboBoxTest, TypingRunsChangeOnlyAndIsCutToTheMaximumLength) {
  combo.SetMaxLength(20);
  combo.AddItem("Anna");
  combo.SetItemIndex(0);
  // The limit counts characters, not UTF-8 bytes: "Åsa Öberg-Ärlandsson" is 20 characters but more
  // bytes. Typing also clears the chosen item.
  combo.UserSetText("Åsa Öberg-Ärlandsson från Örebro");
  EXPECT_EQ(combo.Text(), "Åsa Öberg-Ärlandsson");
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(log, Entries{"change"});
}

// The old text "(Örebro)" after the insertion point is kept whole. Only the inserted part is cut,
// so 12 + 8 characters make 20.
TEST_F(ComboBoxTest, APasteInsideTheTextKeepsTheTextAfterTheCaret) {
  combo.SetMaxLength(20);
  combo.SetText("Åsa (Örebro)");
  combo.UserSetText("Åsa Lindqvist-Ärlandsson (Örebro)");
  EXPECT_EQ(combo.Text(), "Åsa Lindqvis(Örebro)");
  EXPECT_EQ(log, Entries{"change"});
}

// The text set from code is longer than the limit of 3 and stays as it is. An out-of-range index
// set from code leaves no item chosen.
TEST_F(ComboBoxTest, CodeSetsTextWithoutTheLimitAndWithoutHandlers) {
  combo.SetMaxLength(3);
  combo.SetText("Vattenradiator");
  EXPECT_EQ(combo.Text(), "Vattenradiator");
  combo.AddItem("Purmo");
  combo.SetItemIndex(0);
  EXPECT_EQ(combo.Text(), "Purmo");
  combo.SetItemIndex(5);
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_TRUE(log.empty());
}

// Item on an empty list returns an empty string.
TEST_F(ComboBoxTest, ClearingTheItemsKeepsTheText) {
  combo.AddItem("Purmo");
  combo.SetItemIndex(0);
  combo.ClearItems();
  EXPECT_EQ(combo.ItemCount(), 0);
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(combo.Text(), "Purmo");
  EXPECT_EQ(combo.Item(0), "");
  EXPECT_TRUE(log.empty());
}

TEST_F(ComboBoxTest, ClearingTheBoxEmptiesItemsAndText) {
  combo.AddItem("Purmo");
  combo.SetItemIndex(0);
  combo.Clear();
  EXPECT_EQ(combo.ItemCount(), 0);
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(combo.Text(), "");
  EXPECT_TRUE(log.empty());
}

// The empty name sorts first, and Å and å sort after the ASCII letters. Here "bertil", added
// first, stays before "BERTIL".
TEST_F(ComboBoxTest, SortedListOrdersCaseInsensitively) {
  combo.SetSorted(true);
  for (const char* name : {"bertil", "Anna", "Åke", "anders", "BERTIL", "åsa", "Cecilia", ""})
    combo.AddItem(name);
  EXPECT_EQ(combo.Items(),
            (Entries{"", "anders", "Anna", "bertil", "BERTIL", "Cecilia", "Åke", "åsa"}));
}

// Turning sorting on reorders the items already in the list.
TEST_F(ComboBoxTest, SortingAnUnsortedListOrdersItsItems) {
  for (const char* name : {"Rettig", "purmo", "Kermi"}) combo.AddItem(name);
  combo.SetSorted(true);
  EXPECT_EQ(combo.Items(), (Entries{"Kermi", "purmo", "Rettig"}));
}

// Of all these calls, only the user's double-click reaches a handler.
TEST_F(ComboBoxTest, StyleAndDropDownFromCodeRunNothing) {
  combo.SetStyle(ComboStyle::Simple);
  EXPECT_EQ(combo.Style(), ComboStyle::Simple);
  combo.SetStyle(ComboStyle::DropDown);
  combo.DropDown();
  combo.UserDblClick();
  EXPECT_EQ(log, Entries{"dblclick"});
}

}  // namespace
}  // namespace plat
