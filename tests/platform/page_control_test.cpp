// The page control: a page shown from code runs nothing; a user's switch runs the exit chain
// of the old page, asks "changing" (which may refuse, also by raising), then runs "change".
#include "platform/page_control.h"

#include <gtest/gtest.h>

#include "model_fixture.h"
#include "platform/errors.h"
#include "platform/simple_controls.h"

namespace plat {
namespace {

// Three sheets sit under one page control, with an edit on each of the first two. The handlers log
// the active index at the moment they run, so "changing" records the old page and "change" the new
// one.
class PageControlTest : public ModelTest {
 protected:
  PageControlTest() {
    pages.OnChanging = [this](bool&) {
      log.push_back("changing " + std::to_string(pages.ActivePageIndex()));
    };
    pages.OnChange = [this] { log.push_back("change " + std::to_string(pages.ActivePageIndex())); };
    rum.OnExit = Log("exit Rumsnamn");
    indata.OnExit = Log("exit Indata");
  }
  PageControl pages{&main, "PageControl1"};
  TabSheet indata{&pages, "Indata", "Indata"};
  Edit rum{&indata, "Rumsnamn"};
  TabSheet allm{&pages, "Allm", "Allmänna indata"};
  Edit ute{&allm, "UteTempEdit"};
  TabSheet summa{&pages, "Summa", "Sammanställning"};
};

TEST_F(PageControlTest, PagesAreTheSheetsInOrder) {
  EXPECT_EQ(pages.PageCount(), 3);
  EXPECT_EQ(pages.ActivePage(), &indata);
  EXPECT_EQ(pages.Pages()[2], &summa);
  EXPECT_EQ(allm.Caption(), "Allmänna indata");
}

// An index past the last page leaves the active page as it was. No handler runs, even though focus
// is on the old page.
TEST_F(PageControlTest, ShowingAPageFromCodeRunsNothing) {
  rum.SetFocus();
  pages.SetActivePageIndex(2);
  EXPECT_EQ(pages.ActivePage(), &summa);
  pages.SetActivePage(&allm);
  EXPECT_EQ(pages.ActivePageIndex(), 1);
  pages.SetActivePageIndex(7);
  EXPECT_EQ(pages.ActivePageIndex(), 1);
  EXPECT_TRUE(log.empty());
}

// The exit chain runs from the focused edit out to its sheet, then "changing" is asked and
// "change" runs; focus also leaves the old page.
TEST_F(PageControlTest, UserSwitchRunsExitChainThenChangingThenChange) {
  rum.SetFocus();
  EXPECT_TRUE(pages.UserSelectPage(1));
  EXPECT_EQ(log, (Entries{"exit Rumsnamn", "exit Indata", "changing 0", "change 1"}));
  EXPECT_FALSE(indata.Contains(main.FocusedControl()));
}

// With nothing focused on the old page there is no exit chain to run.
TEST_F(PageControlTest, SwitchWithoutFocusOnTheOldPageAsksChangingOnly) {
  EXPECT_TRUE(pages.UserSelectPage(2));
  EXPECT_EQ(log, (Entries{"changing 0", "change 2"}));
}

// A raised error counts as a refusal; its message is shown with the error icon instead of
// propagating.
TEST_F(PageControlTest, ChangingMayRefuseByFlagOrByRaising) {
  pages.OnChanging = [](bool& allow) { allow = false; };
  EXPECT_FALSE(pages.UserSelectPage(1));
  EXPECT_EQ(pages.ActivePageIndex(), 0);

  pages.OnChanging = [](bool&) { throw ConvertError("'-' är inte ett giltigt heltal"); };
  EXPECT_FALSE(pages.UserSelectPage(1));
  EXPECT_EQ(pages.ActivePageIndex(), 0);
  ASSERT_EQ(backend.messages.size(), 1u);
  EXPECT_EQ(backend.messages[0].text, "'-' är inte ett giltigt heltal");
  EXPECT_EQ(backend.messages[0].icon, MsgIcon::Error);
  EXPECT_TRUE(log.empty());  // no change handler after a refusal
}

// An exit handler that raises keeps the old page and the focus without asking "changing". The
// second case, where the exit handler puts focus back on the edit, is refused the same way.
TEST_F(PageControlTest, FocusThatCannotLeaveTheOldPageKeepsThePage) {
  rum.SetFocus();
  rum.OnExit = [] { throw ConvertError("'x' är inte ett giltigt decimaltal"); };
  EXPECT_FALSE(pages.UserSelectPage(1));
  EXPECT_EQ(pages.ActivePageIndex(), 0);
  EXPECT_EQ(main.FocusedControl(), &rum);
  EXPECT_TRUE(log.empty());  // "changing" is not asked

  rum.OnExit = [this] { rum.SetFocus(); };
  EXPECT_FALSE(pages.UserSelectPage(1));
  EXPECT_EQ(pages.ActivePageIndex(), 0);
  EXPECT_EQ(main.FocusedControl(), &rum);
}

// Selecting the page already shown, or an index out of range, returns false, runs no handler and
// leaves focus where it was.
TEST_F(PageControlTest, SelectingTheShownPageDoesNothing) {
  rum.SetFocus();
  EXPECT_FALSE(pages.UserSelectPage(0));
  EXPECT_FALSE(pages.UserSelectPage(5));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(main.FocusedControl(), &rum);
}

// An error raised in "change" is shown after the switch has happened, and UserSelectPage still
// returns true; the message joins the IoError's text and its file name.
TEST_F(PageControlTest, ErrorInChangeIsShownAfterTheSwitch) {
  pages.OnChange = [] { throw IoError("kan inte läsa", "proj.kdi"); };
  EXPECT_TRUE(pages.UserSelectPage(1));
  EXPECT_EQ(pages.ActivePageIndex(), 1);
  EXPECT_EQ(backend.LastMessage(), "In/ut-fel: kan inte läsa (proj.kdi)");
}

}  // namespace
}  // namespace plat
