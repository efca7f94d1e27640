// CheckBox -> QCheckBox; a user toggle runs the model's UserToggle.
#include <QCheckBox>

#include "platform/qt/binding.h"
#include "platform/qt/bindings.h"
#include "platform/qt/greyed_label.h"
#include "platform/qt/qt_convert.h"
#include "platform/simple_controls.h"

namespace plat::qt {

namespace {

class CheckBoxBinding : public Binding {
 public:
  CheckBoxBinding(CheckBox& box, QCheckBox* check) : Binding(box, check), check_(check) {
    connect(check_, &QCheckBox::clicked, this, [this] {
      if (!control_ || IsWriting()) return;
      Model().UserToggle();
      // The model may refuse or alter the toggle, so the box is set back from the model's state
      // rather than left at Qt's own flip. UserToggle may also delete the model, hence the second
      // check.
      if (control_) check_->setChecked(Model().Checked());
    });
    // The clicked signal above already handles the click, so the filter forwards only presses and
    // double clicks.
    ForwardMouse(check_, false);
    Refresh();
  }

 private:
  CheckBox& Model() const { return *static_cast<CheckBox*>(control_); }

  bool Apply(const ChangeInfo& change) override {
    switch (change.what) {
      case Change::Checked:
        check_->setChecked(Model().Checked());
        return true;
      case Change::Caption:
        check_->setText(ToQ(Model().Caption()));
        return true;
      case Change::Enabled:
        // The colour behind may have changed since the colours were last shown.
        GreyLabelWhenDisabled(*check_);
        // Returning false still lets ApplyCommon set the widget's enabled state.
        return false;
      default:
        return false;
    }
  }

  void Sync() override {
    check_->setText(ToQ(Model().Caption()));
    check_->setChecked(Model().Checked());
  }

  void ApplyColors() override {
    ApplyPlainColors(check_);
    GreyLabelWhenDisabled(*check_);
  }

  QCheckBox* check_;
};

}  // namespace

QWidget* BindCheckBox(CheckBox& box, QWidget* parent) {
  auto* check = new QCheckBox(parent);
  // The binding is a Qt child of the check box and is freed with it.
  new CheckBoxBinding(box, check);
  return check;
}

}  // namespace plat::qt
