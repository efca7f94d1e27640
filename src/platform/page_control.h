// Tab pages. Showing a page from code runs no handler; a user's switch asks OnChanging
// first, which may refuse (also by raising), then runs OnChange.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/control.h"

namespace plat {

class TabSheet : public Container {
 public:
  TabSheet(Container* parent, std::string name, std::string caption);
};

class PageControl : public Container {
 public:
  using Container::Container;
  bool CanFocus() const override { return true; }

  std::vector<TabSheet*> Pages() const;
  int PageCount() const { return static_cast<int>(Pages().size()); }
  TabSheet* ActivePage() const;
  int ActivePageIndex() const { return active_; }
  void SetActivePage(TabSheet* page);
  void SetActivePageIndex(int index);
  int tabWidth = 0;  // 0: each tab as wide as its caption
  void SetTabWidth(int width) {
    tabWidth = width;
    Notify(Change::Layout);
  }

  std::function<void(bool& allowChange)> OnChanging;
  Handler OnChange;

  // A click on a tab: focus leaves the old page, then OnChanging, the switch and OnChange.
  // Returns whether the page changed.
  bool UserSelectPage(int index);

 private:
  int active_ = 0;
};

}  // namespace plat
