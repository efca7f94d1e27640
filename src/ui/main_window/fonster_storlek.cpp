// The window being sized: the room page's three grid groups laid out again, the page tabs
// sharing the tab row, and every grid's columns fitted. The size limits stay as they are.
#include "platform/application.h"
#include "ui/main_window/main_window.h"

void TForm1::FormConstrainedResize(int&, int&, int&, int&) {
  // Before the first layout the panel has no height to share out.
  if (Panel6.Height() > 0) {
    GroupBox15.SetHeight(Panel6.Height() * 48 / 100);
    GroupBox22.SetTop(GroupBox15.Top() + GroupBox15.Height() + 6);
    GroupBox22.SetHeight(Panel6.Height() - GroupBox22.Top() - 6);
    GroupBox23.SetTop(GroupBox22.Top());
    GroupBox23.SetHeight(GroupBox22.Height());
  }

  if (PageControl1.OuterWidth() > 0) {
    int flikBredd = PageControl1.OuterWidth() / PageControl1.PageCount() - 1;
    // One caption that does not fit its share gives every tab its caption's width.
    for (plat::TabSheet* sida : PageControl1.Pages())
      if (flikBredd != 0 && Owner().GetBackend().TextWidth(sida->Caption()) > flikBredd)
        flikBredd = 0;
    PageControl1.SetTabWidth(flikBredd);
  }

  KolumnBredd();
}
