// Label -> QLabel. With showAccelChar the "&" marks vanish (a label has no focus to give);
// data labels show the text as it stands.
#include <QLabel>

#include "platform/qt/binding.h"
#include "platform/qt/bindings.h"
#include "platform/qt/qt_convert.h"
#include "platform/simple_controls.h"

namespace plat::qt {

namespace {

class LabelBinding : public Binding {
 public:
  LabelBinding(Label& label, QLabel* text) : Binding(label, text), text_(text) {
    text_->setTextFormat(Qt::PlainText);
    ForwardMouse(text_, true);
    Refresh();
  }

 private:
  Label& Model() const { return *static_cast<Label*>(control_); }

  bool Apply(const ChangeInfo& change) override {
    if (change.what != Change::Caption) return false;
    ShowCaption();
    return true;
  }

  void Sync() override {
    const Label& m = Model();
    text_->setWordWrap(m.wordWrap);
    text_->setAlignment((m.alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    ShowCaption();
  }

  void ShowCaption() {
    const QString caption = ToQ(Model().Caption());
    text_->setText(Model().showAccelChar ? StripMnemonic(caption) : caption);
  }

  void ApplyColors() override { ApplyPlainColors(text_); }

  QLabel* text_;
};

}  // namespace

QWidget* BindLabel(Label& label, QWidget* parent) {
  auto* text = new QLabel(parent);
  new LabelBinding(label, text);
  return text;
}

}  // namespace plat::qt
