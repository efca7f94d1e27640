// The small input and display controls: edit, spin edit, check box, radio group, label,
// memo, image. Values set from code run the change or click handler only on a change.
#pragma once

#include <string>
#include <vector>

#include "platform/control.h"

namespace plat {

class Edit : public Control {
 public:
  using Control::Control;
  bool CanFocus() const override { return true; }

  const std::string& Text() const { return text_; }
  // From code: never cut to MaxLength; runs OnChange when the text differs.
  void SetText(const std::string& text);
  int MaxLength() const { return maxLength_; }  // 0: no limit
  void SetMaxLength(int n);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool on);

  Handler OnChange;

  // The user's change: what it inserts is cut to what fits MaxLength; ignored on a read-only edit.
  void UserSetText(const std::string& text);

 private:
  std::string text_;
  int maxLength_ = 0;
  bool readOnly_ = false;
};

class SpinEdit : public Control {
 public:
  using Control::Control;
  bool CanFocus() const override { return true; }

  int Value() const { return value_; }
  std::string Text() const;
  // Clamped to MinValue..MaxValue unless both are 0; OnChange when the shown text differs.
  void SetValue(int value);
  int MinValue() const { return min_; }
  int MaxValue() const { return max_; }
  void SetLimits(int min, int max);
  int Increment() const { return increment_; }
  void SetIncrement(int step) { increment_ = step; }

  Handler OnChange;

  void UserSetValue(int value);
  // The value SetValue(value) would give.
  int Clamp(int value) const;

 private:
  int value_ = 0;
  int min_ = 0;
  int max_ = 0;
  int increment_ = 1;
};

class CheckBox : public Control {
 public:
  CheckBox(Container* parent, std::string name, std::string caption);
  bool CanFocus() const override { return true; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Checked() const { return checked_; }
  // Runs OnClick when the state changes.
  void SetChecked(bool on);

  void UserToggle();

 private:
  std::string caption_;
  bool checked_ = false;
};

class RadioGroup : public Control {
 public:
  RadioGroup(Container* parent, std::string name, std::string caption,
             std::vector<std::string> items);
  bool CanFocus() const override { return true; }

  const std::string& Caption() const { return caption_; }
  const std::vector<std::string>& Items() const { return items_; }
  int ItemIndex() const { return index_; }
  // Runs OnClick when the index changes.
  void SetItemIndex(int index);
  int columns = 1;

  void UserSelect(int index);

 private:
  std::string caption_;
  std::vector<std::string> items_;
  int index_ = -1;
};

class Label : public Control {
 public:
  Label(Container* parent, std::string name, std::string caption);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  // Data labels (a path) show "&" as it stands.
  bool showAccelChar = true;
  bool wordWrap = false;
  bool alignRight = false;

 private:
  std::string caption_;
};

class Memo : public Control {
 public:
  using Control::Control;
  bool CanFocus() const override { return true; }

  const std::vector<std::string>& Lines() const { return lines_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  std::string Line(int i) const;
  // Writing line i >= count pads with empty lines first.
  void SetLine(int i, const std::string& text);
  void Add(const std::string& text);
  void Clear();
  bool readOnly = false;

 private:
  std::vector<std::string> lines_;
};

// A picture filling its place; `picture` names one the renderer knows ("splash", "icon").
class Image : public Control {
 public:
  Image(Container* parent, std::string name, std::string picture)
      : Control(parent, std::move(name)), picture(std::move(picture)) {}
  std::string picture;
  bool stretch = true;
};

}  // namespace plat
