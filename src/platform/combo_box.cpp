/*
 * Holds a combo box's text, items and selected index. Setters called from code only notify the
 * observer. Typing and picking change the model first, then run their handlers through the
 * dispatcher.
 */
#include "platform/combo_box.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/length_limit.h"

namespace plat {

void ComboBox::SetText(const std::string& text) {
  if (text_ == text) return;
  text_ = text;
  Notify(Change::Text);
}

std::string ComboBox::Item(int i) const {
  return i >= 0 && i < ItemCount() ? items_[static_cast<size_t>(i)] : std::string();
}

void ComboBox::AddItem(const std::string& item) {
  if (!sorted_) {
    items_.push_back(item);
  } else {
    const Application* app = App();
    // Sorting uses the application's locale comparison, or lowercased Latin text when the box
    // belongs to no form.
    auto less = [app](const std::string& a, const std::string& b) {
      return app ? app->GetLocale().CompareText(a, b) < 0 : LowerLatin(a) < LowerLatin(b);
    };
    // upper_bound places an item after any equal ones, so equal items keep the order they were
    // added in.
    items_.insert(std::upper_bound(items_.begin(), items_.end(), item, less), item);
  }
  Notify(Change::Items);
}

void ComboBox::ClearItems() {
  items_.clear();
  index_ = -1;
  Notify(Change::Items);
}

void ComboBox::Clear() {
  ClearItems();
  SetText("");
}

void ComboBox::SetItemIndex(int index) {
  // An index out of range, such as 3 with three items, gives -1 and leaves the text as it was.
  index_ = index >= 0 && index < ItemCount() ? index : -1;
  if (index_ >= 0) text_ = items_[static_cast<size_t>(index_)];
  Notify(Change::ItemIndex);
}

void ComboBox::SetSorted(bool on) {
  sorted_ = on;
  if (sorted_) {
    std::vector<std::string> old;
    // The old items are swapped out and added back one at a time, so AddItem's sorted insertion
    // orders them.
    old.swap(items_);
    for (const auto& s : old) AddItem(s);
  }
}

void ComboBox::SetStyle(ComboStyle style) {
  style_ = style;
  Notify(Change::Style);
}

void ComboBox::DropDown() { Notify(Change::DropDown); }

void ComboBox::UserSetText(const std::string& text) {
  const std::string cut = FitToMaxLength(text_, text, maxLength_);
  const bool changed = cut != text_;
  text_ = cut;
  if (cut != text) Notify(Change::Text);  // the view holds more than the limit allows
  if (!changed) return;
  // Any change by typing clears the selection, even when the new text equals an item.
  index_ = -1;
  Dispatch([this] { Fire(OnChange); });
}

void ComboBox::UserPick(int index) {
  if (index < 0 || index >= ItemCount()) return;
  index_ = index;
  text_ = items_[static_cast<size_t>(index)];
  Notify(Change::ItemIndex);
  Dispatch([this] {
    Fire(OnClick);
    Fire(OnChange);
  });
}

}  // namespace plat
