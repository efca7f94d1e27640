// RadioGroup -> a QGroupBox of radio buttons, filled column by column like the original
// control; a click on another item runs the model's UserSelect.
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>

#include "platform/qt/binding.h"
#include "platform/qt/bindings.h"
#include "platform/qt/greyed_label.h"
#include "platform/qt/qt_convert.h"
#include "platform/simple_controls.h"

namespace plat::qt {

namespace {

class RadioGroupBinding : public Binding {
 public:
  RadioGroupBinding(RadioGroup& group, QGroupBox* box)
      : Binding(group, box), box_(box), buttons_(new QButtonGroup(box)) {
    box_->setTitle(ToQ(group.Caption()));
    auto* grid = new QGridLayout(box_);
    const int n = static_cast<int>(group.Items().size());
    const int columns = std::max(group.columns, 1);
    const int perColumn = std::max((n + columns - 1) / columns, 1);
    for (int i = 0; i < n; ++i) {
      auto* radio = new QRadioButton(ToQ(group.Items()[static_cast<size_t>(i)]), box_);
      buttons_->addButton(radio, i);
      ForwardMouse(radio, false);
      grid->addWidget(radio, i % perColumn, i / perColumn);
    }
    grid->setRowStretch(perColumn, 1);
    connect(buttons_, &QButtonGroup::idClicked, this, [this](int index) {
      if (!control_ || IsWriting()) return;
      Model().UserSelect(index);
      if (control_) ShowIndex();
    });
    Refresh();
  }

  QWidget* FocusTarget() const override {
    QAbstractButton* b = buttons_->checkedButton();
    return b ? b : buttons_->button(0) ? buttons_->button(0) : widget_;
  }

 private:
  RadioGroup& Model() const { return *static_cast<RadioGroup*>(control_); }

  bool Apply(const ChangeInfo& change) override {
    // The colour behind may have changed since the colours were last shown.
    if (change.what == Change::Enabled) GreyLabelWhenDisabled(*box_);
    if (change.what != Change::ItemIndex) return false;
    ShowIndex();
    return true;
  }

  void Sync() override { ShowIndex(); }

  void ApplyColors() override {
    ApplyPlainColors(box_);
    GreyLabelWhenDisabled(*box_);
  }

  void ShowIndex() {
    const int index = Model().ItemIndex();
    if (buttons_->checkedId() == index) return;
    // No item chosen needs the group non-exclusive for a moment.
    buttons_->setExclusive(false);
    for (QAbstractButton* b : buttons_->buttons()) b->setChecked(buttons_->id(b) == index);
    buttons_->setExclusive(true);
  }

  QGroupBox* box_;
  QButtonGroup* buttons_;
};

}  // namespace

QWidget* BindRadioGroup(RadioGroup& group, QWidget* parent) {
  auto* box = new QGroupBox(parent);
  new RadioGroupBinding(group, box);
  return box;
}

}  // namespace plat::qt
