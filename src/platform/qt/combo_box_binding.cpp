// ComboBox -> editable QComboBox. Typing runs the model's UserSetText, picking an item (from
// the list or with the arrow keys) UserPick; Enter on a typed text is not a pick. The maximum
// length binds the typing only, as in an edit. The Simple style shows a plain edit line.
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>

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
    connect(line, &QLineEdit::textEdited, this, [this](const QString& text) {
      if (control_ && !IsWriting()) TakeText(text);
    });
    connect(line, &QLineEdit::editingFinished, this, [this] {
      // An inline completion changes the text without an edit signal.
      if (control_ && !IsWriting() && box_->currentText() != ToQ(Model().Text()))
        TakeText(box_->currentText());
    });
    connect(box_, &QComboBox::activated, this, [this](int index) {
      if (!control_ || IsWriting() || enterPressed_) return;
      Model().UserPick(index);
    });
    line->installEventFilter(this);
    // Clicks into the text are no pick: the click handler runs only for an item chosen.
    ForwardMouse(line, false);
    ForwardMouse(box_, false);
    Refresh();
  }

 private:
  ComboBox& Model() const { return *static_cast<ComboBox*>(control_); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        enterPressed_ = true;
        QTimer::singleShot(0, this, [this] { enterPressed_ = false; });
      }
    }
    return Binding::eventFilter(watched, event);
  }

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
  bool enterPressed_ = false;
};

}  // namespace

QWidget* BindComboBox(ComboBox& combo, QWidget* parent) {
  auto* box = new QComboBox(parent);
  new ComboBoxBinding(combo, box);
  return box;
}

}  // namespace plat::qt
