// ComboBox -> editable QComboBox. Typing runs the model's UserSetText, picking an item (from
// the list or with the arrow keys) UserPick; a typed text is never a pick, also when it names
// an item. The maximum length binds the typing only, as in an edit. The Simple style shows a
// plain edit line.
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QStringList>

#include "platform/combo_box.h"
#include "platform/qt/binding.h"
#include "platform/qt/bindings.h"
#include "platform/qt/combo_box_style.h"
#include "platform/qt/length_bound.h"
#include "platform/qt/qt_convert.h"

namespace plat::qt {

namespace {

class ComboBoxBinding : public Binding {
 public:
  ComboBoxBinding(ComboBox& combo, QComboBox* box)
      : Binding(combo, box), box_(box), look_(new ComboBoxStyle(*box)) {
    box_->setEditable(true);
    box_->setInsertPolicy(QComboBox::NoInsert);
    box_->setMaxVisibleItems(20);
    QLineEdit* line = box_->lineEdit();
    // The box would turn a typed text that names an item into a pick of that item when the
    // editing ends (Enter, or the focus leaving the line, also for a dialog that opens).
    disconnect(line, &QLineEdit::returnPressed, box_, nullptr);
    disconnect(line, &QLineEdit::editingFinished, box_, nullptr);
    connect(line, &QLineEdit::textEdited, this, [this](const QString& text) {
      if (control_ && !IsWriting()) TakeText(text);
    });
    connect(line, &QLineEdit::editingFinished, this, [this] {
      // An inline completion changes the text without an edit signal.
      if (control_ && !IsWriting() && box_->currentText() != ToQ(Model().Text()))
        TakeText(box_->currentText());
    });
    connect(box_, &QComboBox::activated, this, [this](int index) {
      if (!control_ || IsWriting()) return;
      Model().UserPick(index);
    });
    // Clicks into the text are no pick: the click handler runs only for an item chosen.
    ForwardMouse(line, false);
    ForwardMouse(box_, false);
    Refresh();
  }

 private:
  ComboBox& Model() const { return *static_cast<ComboBox*>(control_); }

  void TakeText(const QString& text) {
    ComboBox& combo = Model();
    combo.UserSetText(FromQ(text));
    if (!control_) return;
    // The model may have cut the text to its maximum length.
    if (ToQ(combo.Text()) != text) ShowText();
    BindLength(*box_->lineEdit(), combo.MaxLength());
  }

  bool Apply(const ChangeInfo& change) override {
    switch (change.what) {
      case Change::Text:
        ShowText();
        return true;
      case Change::Items:
        ShowItems();
        return true;
      case Change::ItemIndex:
        box_->setCurrentIndex(Model().ItemIndex());
        ShowText();
        return true;
      case Change::Style:
        ShowStyle();
        return true;
      case Change::DropDown:
        box_->showPopup();
        return true;
      case Change::MaxLength:
        BindLength(*box_->lineEdit(), Model().MaxLength());
        return true;
      default:
        return false;
    }
  }

  void Sync() override {
    ShowStyle();
    ShowItems();
    BindLength(*box_->lineEdit(), Model().MaxLength());
  }

  void ShowText() {
    const QString text = ToQ(Model().Text());
    if (box_->currentText() != text) SetTextUncut(*box_->lineEdit(), text, Model().MaxLength());
  }

  void ShowItems() {
    QStringList items;
    for (const auto& item : Model().Items()) items << ToQ(item);
    box_->clear();
    box_->addItems(items);
    box_->setCurrentIndex(Model().ItemIndex());
    ShowText();
    if (!Model().autoComplete) box_->setCompleter(nullptr);
  }

  void ShowStyle() { look_->SetSimple(Model().Style() == ComboStyle::Simple); }

  QComboBox* box_;
  ComboBoxStyle* look_;
};

}  // namespace

QWidget* BindComboBox(ComboBox& combo, QWidget* parent) {
  auto* box = new QComboBox(parent);
  new ComboBoxBinding(combo, box);
  return box;
}

}  // namespace plat::qt
