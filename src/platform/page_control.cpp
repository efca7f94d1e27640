/*
 * Keeps a tab control's page list and active index. The pages are the TabSheet children, taken in
 * child order and rebuilt on each call, and active_ indexes that list. A switch made from code
 * goes through SetActivePageIndex, which only notifies the renderer. A user's click goes through
 * UserSelectPage, which moves the focus off the old page, asks OnChanging, and only then stores
 * the index and fires OnChange.
 */
#include "platform/page_control.h"

#include "platform/form.h"

namespace plat {

TabSheet::TabSheet(Container* parent, std::string name, std::string caption)
    : Container(parent, std::move(name)) {
  SetCaption(caption);
}

std::vector<TabSheet*> PageControl::Pages() const {
  std::vector<TabSheet*> pages;
  for (Control* c : Children())
    if (auto* t = dynamic_cast<TabSheet*>(c)) pages.push_back(t);
  return pages;
}

TabSheet* PageControl::ActivePage() const {
  auto pages = Pages();
  return active_ >= 0 && active_ < static_cast<int>(pages.size())
             ? pages[static_cast<size_t>(active_)]
             : nullptr;
}

void PageControl::SetActivePage(TabSheet* page) {
  auto pages = Pages();
  for (size_t i = 0; i < pages.size(); ++i)
    if (pages[i] == page) SetActivePageIndex(static_cast<int>(i));
}

void PageControl::SetActivePageIndex(int index) {
  if (index < 0 || index >= PageCount() || index == active_) return;
  active_ = index;
  Notify(Change::ActivePage);
}

bool PageControl::UserSelectPage(int index) {
  if (index < 0 || index >= PageCount() || index == active_) return false;
  Form* form = OwnerForm();
  TabSheet* old = ActivePage();
  // The focus goes to the page control itself first, so the old page's exit handlers run before
  // OnChanging is asked.
  if (form && old && old->Contains(form->FocusedControl())) {
    form->UserFocus(this);
    // An exit handler that raised or took the focus back keeps the page too.
    if (old->Contains(form->FocusedControl())) {
      Notify(Change::ActivePage);
      return false;
    }
  }
  bool allow = true;
  const bool ok = Dispatch([&] {
    if (OnChanging) OnChanging(allow);
  });
  if (!ok || !allow) {
    Notify(Change::ActivePage);  // the renderer may already show the clicked tab
    return false;
  }
  active_ = index;
  Notify(Change::ActivePage);
  Dispatch([this] { Fire(OnChange); });
  return true;
}

}  // namespace plat
