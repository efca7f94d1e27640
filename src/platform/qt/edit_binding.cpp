// Edit -> QLineEdit. The maximum length binds only the user's typing, through the line's own
// bound; texts from code are shown whole.
#include <QLineEdit>

#include "platform/qt/binding.h"
#include "platform/qt/bindings.h"
#include "platform/qt/length_bound.h"
#include "platform/qt/qt_convert.h"
#include "platform/simple_controls.h"

namespace plat::qt {

namespace {

class EditBinding : public Binding {
 public:
  EditBinding(Edit& edit, QLineEdit* line) : Binding(edit, line), line_(line) {
    connect(line_, &QLineEdit::textEdited, this, [this](const QString& text) {
      if (!control_ || IsWriting()) return;
      Model().UserSetText(FromQ(text));
      if (control_) BindLength(*line_, Model().MaxLength());
    });
    ForwardMouse(line_, true);
    Refresh();
  }

 private:
  Edit& Model() const { return *static_cast<Edit*>(control_); }

  bool Apply(const ChangeInfo& change) override {
    switch (change.what) {
      case Change::Text:
        ShowText();
        return true;
      case Change::ReadOnly:
        line_->setReadOnly(Model().ReadOnly());
        return true;
      case Change::MaxLength:
        BindLength(*line_, Model().MaxLength());
        return true;
      default:
        return false;
    }
  }

  void Sync() override {
    ShowText();
    BindLength(*line_, Model().MaxLength());
    line_->setReadOnly(Model().ReadOnly());
  }

  void ShowText() {
    const QString text = ToQ(Model().Text());
    if (line_->text() == text) return;
    const int cursor = line_->cursorPosition();
    SetTextUncut(*line_, text, Model().MaxLength());
    // A field being typed in keeps its caret; others show the start of the text.
    line_->setCursorPosition(line_->hasFocus() ? std::min<int>(cursor, text.size()) : 0);
  }

  QLineEdit* line_;
};

}  // namespace

QWidget* BindEdit(Edit& edit, QWidget* parent) {
  auto* line = new QLineEdit(parent);
  new EditBinding(edit, line);
  return line;
}

}  // namespace plat::qt
