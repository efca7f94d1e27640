// Edit -> QLineEdit. The maximum length binds only the user's typing (a validator refuses
// growth past it); texts from code are shown whole.
#include <QLineEdit>
#include <QValidator>

#include "platform/qt/binding.h"
#include "platform/qt/bindings.h"
#include "platform/qt/qt_convert.h"
#include "platform/simple_controls.h"

namespace plat::qt {

namespace {

class LengthLimit : public QValidator {
 public:
  LengthLimit(const Binding& binding, QObject* parent) : QValidator(parent), binding_(binding) {}
  State validate(QString& input, int&) const override {
    const auto* edit = static_cast<const Edit*>(binding_.GetControl());
    if (!edit || edit->MaxLength() <= 0 || input.size() <= edit->MaxLength()) return Acceptable;
    return input.size() > ToQ(edit->Text()).size() ? Invalid : Acceptable;
  }

 private:
  const Binding& binding_;
};

class EditBinding : public Binding {
 public:
  EditBinding(Edit& edit, QLineEdit* line) : Binding(edit, line), line_(line) {
    line_->setValidator(new LengthLimit(*this, line_));
    connect(line_, &QLineEdit::textEdited, this, [this](const QString& text) {
      if (control_ && !IsWriting()) Model().UserSetText(FromQ(text));
    });
    ForwardMouse(line_, true);
    Refresh();
  }

 private:
  Edit& Model() const { return *static_cast<Edit*>(control_); }

  bool Apply(const ChangeInfo& change) override {
    switch (change.what) {
      case Change::Text: ShowText(); return true;
      case Change::ReadOnly: line_->setReadOnly(Model().ReadOnly()); return true;
      case Change::MaxLength: return true;
      default: return false;
    }
  }

  void Sync() override {
    ShowText();
    line_->setReadOnly(Model().ReadOnly());
  }

  void ShowText() {
    const QString text = ToQ(Model().Text());
    if (line_->text() == text) return;
    const int cursor = line_->cursorPosition();
    line_->setText(text);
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
