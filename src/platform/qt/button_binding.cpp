// SpeedButton -> QToolButton that never takes the focus; Button -> QPushButton that does.
// Only a button marked isDefault answers Enter in its window.
#include <QPushButton>
#include <QToolButton>

#include "platform/buttons.h"
#include "platform/qt/binding.h"
#include "platform/qt/bindings.h"
#include "platform/qt/glyph_icon.h"
#include "platform/qt/qt_convert.h"

namespace plat::qt {

namespace {

class ButtonBinding : public Binding {
 public:
  ButtonBinding(SpeedButton& button, QAbstractButton* widget)
      : Binding(button, widget), button_(widget) {
    // ForwardMouse below is passed false, so a mouse click reaches the model once, through this
    // signal, which also fires on keyboard activation.
    connect(button_, &QAbstractButton::clicked, this, [this] {
      if (control_ && !IsWriting()) control_->UserClick();
    });
    ForwardMouse(button_, false);
    const QIcon icon = GlyphIcon(button.glyph);
    // A null icon leaves the button with text only.
    if (!icon.isNull()) button_->setIcon(icon);
    // Refresh runs last, so Sync sees button_ already set.
    Refresh();
  }

 private:
  SpeedButton& Model() const { return *static_cast<SpeedButton*>(control_); }

  bool Apply(const ChangeInfo& change) override {
    if (change.what != Change::Caption) return false;
    button_->setText(ToQ(Model().Caption()));
    return true;
  }

  void Sync() override { button_->setText(ToQ(Model().Caption())); }

  void ApplyColors() override { ApplyPlainColors(button_); }

  QAbstractButton* button_;
};

}  // namespace

QWidget* BindButton(SpeedButton& button, QWidget* parent) {
  QAbstractButton* widget = nullptr;
  if (auto* push = dynamic_cast<Button*>(&button)) {
    auto* b = new QPushButton(parent);
    // autoDefault is off, so a focused button does not take Enter; only the button marked
    // isDefault does.
    b->setAutoDefault(false);
    b->setDefault(push->isDefault);
    widget = b;
  } else {
    auto* b = new QToolButton(parent);
    // NoFocus keeps the keyboard focus where it was when the speed button is clicked.
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    widget = b;
  }
  // The binding needs no owner here: it is a Qt child of the widget and is deleted with it.
  new ButtonBinding(button, widget);
  return widget;
}

}  // namespace plat::qt
