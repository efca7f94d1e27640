/*
 * Implements the small controls' setters and user actions. A setter stores the value and calls
 * Notify with the kind of change, so the renderer can follow. Setters of values fire the change or
 * click handler only when the value really differs. User methods apply the user's limits
 * (read-only, MaxLength, focus), then run the setter through Dispatch. When what is stored differs
 * from what the user entered, they notify again.
 */
#include "platform/simple_controls.h"

#include <algorithm>

#include "platform/length_limit.h"
#include "platform/numbers.h"

namespace plat {

void Edit::SetText(const std::string& text) {
  if (text_ == text) return;
  text_ = text;
  Notify(Change::Text);
  Fire(OnChange);
}

void Edit::SetMaxLength(int n) {
  maxLength_ = n;
  Notify(Change::MaxLength);
}

void Edit::SetReadOnly(bool on) {
  if (readOnly_ == on) return;
  readOnly_ = on;
  Notify(Change::ReadOnly);
}

void Edit::UserSetText(const std::string& text) {
  if (readOnly_) return;
  // The current text goes in too, since only what this change inserts is cut.
  const std::string cut = FitToMaxLength(text_, text, maxLength_);
  Dispatch([&] { SetText(cut); });
  // SetText sends no notice when the cut text equals the stored one, yet the renderer still shows
  // the uncut input. So it is told again.
  if (cut != text) Notify(Change::Text);
}

std::string SpinEdit::Text() const { return IntToStr(value_); }

int SpinEdit::Clamp(int value) const {
  // Limits of 0 and 0 turn clamping off, so a range of exactly 0..0 cannot be set. With limits
  // 1..12, 15 gives 12 and -3 gives 1.
  if (min_ == 0 && max_ == 0) return value;
  if (value < min_) return min_;
  if (value > max_) return max_;
  return value;
}

void SpinEdit::SetValue(int value) {
  const int v = Clamp(value);
  if (v == value_) return;
  value_ = v;
  Notify(Change::Value);
  Fire(OnChange);
}

void SpinEdit::SetLimits(int min, int max) {
  min_ = min;
  max_ = max;
  Notify(Change::Limits);
}

void SpinEdit::UserSetValue(int value) {
  Dispatch([&] { SetValue(value); });
  // A user's 15 against limits 1..12 stores 12, while the renderer still shows 15. Hence the extra
  // notice.
  if (Clamp(value) != value) Notify(Change::Value);
}

CheckBox::CheckBox(Container* parent, std::string name, std::string caption)
    : Control(parent, std::move(name)), caption_(std::move(caption)) {}

void CheckBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  Notify(Change::Caption);
}

void CheckBox::SetChecked(bool on) {
  if (checked_ == on) return;
  checked_ = on;
  Notify(Change::Checked);
  Fire(OnClick);
}

void CheckBox::UserToggle() {
  // When TakeFocus fails, the click changes nothing.
  if (!TakeFocus()) return;
  Dispatch([this] { SetChecked(!checked_); });
}

RadioGroup::RadioGroup(Container* parent, std::string name, std::string caption,
                       std::vector<std::string> items)
    : Control(parent, std::move(name)), caption_(std::move(caption)), items_(std::move(items)) {}

void RadioGroup::SetItemIndex(int index) {
  // An index beyond the items (a stored value out of range) chooses the last one.
  index = std::clamp(index, -1, static_cast<int>(items_.size()) - 1);
  // With 3 items, 7 becomes 2 and -5 becomes -1, meaning nothing chosen. With no items every index
  // becomes -1.
  if (index_ == index) return;
  index_ = index;
  Notify(Change::ItemIndex);
  Fire(OnClick);
}

void RadioGroup::UserSelect(int index) {
  if (!TakeFocus()) return;
  Dispatch([&] { SetItemIndex(index); });
}

Label::Label(Container* parent, std::string name, std::string caption)
    : Control(parent, std::move(name)), caption_(std::move(caption)) {}

void Label::SetCaption(const std::string& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  Notify(Change::Caption);
}

std::string Memo::Line(int i) const {
  // An index out of range gives "".
  return i >= 0 && i < LineCount() ? lines_[static_cast<size_t>(i)] : std::string();
}

void Memo::SetLine(int i, const std::string& text) {
  if (i < 0) return;
  if (i >= LineCount()) lines_.resize(static_cast<size_t>(i) + 1);
  lines_[static_cast<size_t>(i)] = text;
  Notify(Change::Lines);
}

void Memo::Add(const std::string& text) {
  lines_.push_back(text);
  Notify(Change::Lines);
}

void Memo::Clear() {
  lines_.clear();
  Notify(Change::Lines);
}

}  // namespace plat
