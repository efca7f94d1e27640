// SpinEdit -> QSpinBox: integers only, clamped by the model's limits (none when both are 0).
#include <QLineEdit>
#include <QSpinBox>
#include <climits>

#include "platform/qt/binding.h"
#include "platform/qt/bindings.h"
#include "platform/simple_controls.h"

namespace plat::qt {

namespace {

class SpinEditBinding : public Binding {
 public:
  SpinEditBinding(SpinEdit& spin, QSpinBox* box) : Binding(spin, box), box_(box) {
    // A typed value outside the limits is clamped when the field is left, not thrown away.
    box_->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    connect(box_, &QSpinBox::valueChanged, this, [this](int value) {
      if (control_ && !IsWriting()) Model().UserSetValue(value);
    });
    if (auto* line = box_->findChild<QLineEdit*>()) ForwardMouse(line, true);
    ForwardMouse(box_, false);
    Refresh();
  }

 private:
  SpinEdit& Model() const { return *static_cast<SpinEdit*>(control_); }

  bool Apply(const ChangeInfo& change) override {
    switch (change.what) {
      case Change::Value:
        box_->setValue(Model().Value());
        return true;
      case Change::Limits:
        ShowLimits();
        return true;
      default:
        return false;
    }
  }

  void Sync() override {
    ShowLimits();
    box_->setValue(Model().Value());
  }

  void ShowLimits() {
    const SpinEdit& m = Model();
    if (m.MinValue() == 0 && m.MaxValue() == 0) box_->setRange(INT_MIN, INT_MAX);
    else box_->setRange(m.MinValue(), m.MaxValue());
    box_->setSingleStep(m.Increment());
    box_->setValue(m.Value());
  }

  QSpinBox* box_;
};

}  // namespace

QWidget* BindSpinEdit(SpinEdit& spin, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  new SpinEditBinding(spin, box);
  return box;
}

}  // namespace plat::qt
