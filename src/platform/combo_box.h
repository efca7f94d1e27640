// Combo box: an edit line with an optional drop-down list. Nothing set from code runs a
// handler; the user's typing runs OnChange and picking an item runs OnClick, then OnChange.
#pragma once

#include <string>
#include <vector>

#include "platform/control.h"

namespace plat {

enum class ComboStyle { Simple, DropDown };

class ComboBox : public Control {
 public:
  using Control::Control;
  bool CanFocus() const override { return true; }

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);

  const std::vector<std::string>& Items() const { return items_; }
  int ItemCount() const { return static_cast<int>(items_.size()); }
  std::string Item(int i) const;
  // Sorted lists keep their items in case-insensitive order.
  void AddItem(const std::string& item);
  // Empties the list; the text stays.
  void ClearItems();
  // Empties the list and the text.
  void Clear();
  int ItemIndex() const { return index_; }
  void SetItemIndex(int index);
  bool Sorted() const { return sorted_; }
  void SetSorted(bool on);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int n) {
    maxLength_ = n;
    Notify(Change::MaxLength);
  }
  ComboStyle Style() const { return style_; }
  void SetStyle(ComboStyle style);
  bool autoComplete = false;
  // Opens the list from code.
  void DropDown();

  Handler OnChange;

  void UserSetText(const std::string& text);
  void UserPick(int index);

 private:
  std::string text_;
  std::vector<std::string> items_;
  int index_ = -1;
  bool sorted_ = false;
  int maxLength_ = 0;
  ComboStyle style_ = ComboStyle::DropDown;
};

}  // namespace plat
