// SpeedButton -> QToolButton that never takes the focus; Button -> QPushButton that does.
// Only a button marked isDefault answers Enter in its window.
#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "platform/buttons.h"
#include "platform/qt/binding.h"
#include "platform/qt/bindings.h"
#include "platform/qt/qt_convert.h"

namespace plat::qt {

namespace {

QIcon GlyphIcon(const std::string& glyph) {
  QStyle* style = QApplication::style();
  if (glyph == "open") return style->standardIcon(QStyle::SP_DialogOpenButton);
  if (glyph == "save") return style->standardIcon(QStyle::SP_DialogSaveButton);
  if (glyph == "new") return style->standardIcon(QStyle::SP_FileIcon);
  if (glyph == "delete") return style->standardIcon(QStyle::SP_TrashIcon);
  if (glyph == "ok") return style->standardIcon(QStyle::SP_DialogOkButton);
  if (glyph == "cancel") return style->standardIcon(QStyle::SP_DialogCancelButton);
  if (glyph == "help") return style->standardIcon(QStyle::SP_DialogHelpButton);
  if (glyph == "next") return style->standardIcon(QStyle::SP_ArrowRight);
  if (glyph == "previous") return style->standardIcon(QStyle::SP_ArrowLeft);
  if (glyph == "first") return style->standardIcon(QStyle::SP_MediaSkipBackward);
  if (glyph == "last") return style->standardIcon(QStyle::SP_MediaSkipForward);
  if (glyph == "print") return style->standardIcon(QStyle::SP_FileDialogDetailedView);
  if (glyph == "close") return style->standardIcon(QStyle::SP_DialogCloseButton);
  return {};
}

class ButtonBinding : public Binding {
 public:
  ButtonBinding(SpeedButton& button, QAbstractButton* widget)
      : Binding(button, widget), button_(widget) {
    connect(button_, &QAbstractButton::clicked, this, [this] {
      if (control_ && !IsWriting()) control_->UserClick();
    });
    ForwardMouse(button_, false);
    const QIcon icon = GlyphIcon(button.glyph);
    if (!icon.isNull()) button_->setIcon(icon);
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
    b->setAutoDefault(false);
    b->setDefault(push->isDefault);
    widget = b;
  } else {
    auto* b = new QToolButton(parent);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    widget = b;
  }
  new ButtonBinding(button, widget);
  return widget;
}

}  // namespace plat::qt
