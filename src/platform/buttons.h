// Buttons: speed buttons and menu-like commands never take the focus; ordinary buttons do.
#pragma once

#include <string>

#include "platform/control.h"

namespace plat {

enum class ModalResult { None, Ok, Cancel, Yes, No };

class SpeedButton : public Control {
 public:
  SpeedButton(Container* parent, std::string name, std::string caption)
      : Control(parent, std::move(name)), caption_(std::move(caption)) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption) {
    caption_ = caption;
    Notify(Change::Caption);
  }
  // Names a small glyph the renderer may draw beside the caption ("open", "print", ...).
  std::string glyph;

 private:
  std::string caption_;
};

// A push button that takes the focus; `modalResult` other than None closes a modal form.
class Button : public SpeedButton {
 public:
  using SpeedButton::SpeedButton;
  bool CanFocus() const override { return true; }
  ModalResult modalResult = ModalResult::None;
  bool isDefault = false;
  void UserClick() override;
};

// Up and down arrows without a value of their own.
class SpinButton : public Control {
 public:
  using Control::Control;
  Handler OnUpClick;
  Handler OnDownClick;
  void UserUp() {
    Dispatch([this] { Fire(OnUpClick); });
  }
  void UserDown() {
    Dispatch([this] { Fire(OnDownClick); });
  }
};

}  // namespace plat
