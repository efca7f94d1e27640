// SpinButton -> two small arrow buttons that never take the focus and repeat while held.
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/buttons.h"
#include "platform/qt/binding.h"
#include "platform/qt/bindings.h"

namespace plat::qt {

namespace {

// Each arrow stays out of the focus chain and fires clicked repeatedly while held, so holding one
// steps the model many times.
QToolButton* Arrow(Qt::ArrowType type, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setArrowType(type);
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoRepeat(true);
  b->setFixedSize(18, 12);
  return b;
}

class SpinButtonBinding : public Binding {
 public:
  // The two arrows stack without margins or gaps. Each click calls the model only while the
  // binding is still attached to its control.
  SpinButtonBinding(SpinButton& spin, QWidget* box) : Binding(spin, box) {
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QToolButton* up = Arrow(Qt::UpArrow, box);
    QToolButton* down = Arrow(Qt::DownArrow, box);
    layout->addWidget(up);
    layout->addWidget(down);
    connect(up, &QToolButton::clicked, this, [this] {
      if (control_) static_cast<SpinButton*>(control_)->UserUp();
    });
    connect(down, &QToolButton::clicked, this, [this] {
      if (control_) static_cast<SpinButton*>(control_)->UserDown();
    });
    Refresh();
  }

 private:
  // The arrows show no model state, so there are no changes, sync or colours to apply.
  bool Apply(const ChangeInfo&) override { return false; }
  void Sync() override {}
  void ApplyColors() override {}
};

}  // namespace

QWidget* BindSpinButton(SpinButton& spin, QWidget* parent) {
  auto* box = new QWidget(parent);
  // The container itself also refuses focus, and its fixed size policy keeps it at the arrows'
  // size.
  box->setFocusPolicy(Qt::NoFocus);
  box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  new SpinButtonBinding(spin, box);
  return box;
}

}  // namespace plat::qt
