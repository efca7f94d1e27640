// Memo -> QPlainTextEdit, one model line per text line.
#include <QPlainTextEdit>
#include <QStringList>

#include "platform/qt/binding.h"
#include "platform/qt/bindings.h"
#include "platform/qt/qt_convert.h"
#include "platform/simple_controls.h"

namespace plat::qt {

namespace {

// Keeps the edit's text and the Memo's lines equal in both directions. The model's lines are
// joined with '\n' into the text, and the user's text is split back into lines.
class MemoBinding : public Binding {
 public:
  MemoBinding(Memo& memo, QPlainTextEdit* text) : Binding(memo, text), text_(text) {
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Edits reach the model only while the model still exists and the binding is not writing.
    connect(text_, &QPlainTextEdit::textChanged, this, [this] {
      if (control_ && !IsWriting()) TakeUserText();
    });
    Refresh();
  }

 private:
  Memo& Model() const { return *static_cast<Memo*>(control_); }

  bool Apply(const ChangeInfo& change) override {
    if (change.what != Change::Lines) return false;
    // While the user's text is being taken, Clear and Add report Lines changes. Showing those
    // half-built lines would rewrite the text under the user's caret, so they are still reported
    // as handled but not shown.
    if (!taking_) ShowLines();
    return true;
  }

  void Sync() override {
    text_->setReadOnly(Model().readOnly);
    ShowLines();
  }

  void ShowLines() {
    QStringList lines;
    for (const auto& line : Model().Lines()) lines << ToQ(line);
    const QString text = lines.join(QLatin1Char('\n'));
    // Setting equal text is skipped, since setPlainText resets the caret and undo and fires
    // textChanged again.
    if (text_->toPlainText() != text) text_->setPlainText(text);
  }

  // The user's edit becomes the model's lines; the model's own notices are not echoed.
  void TakeUserText() {
    taking_ = true;
    Memo& memo = Model();
    memo.Clear();
    // The text "a\n" splits into "a" and "", and an empty text gives one empty line.
    for (const QString& line : text_->toPlainText().split(QLatin1Char('\n'))) memo.Add(FromQ(line));
    taking_ = false;
  }

  QPlainTextEdit* text_;
  bool taking_ = false;
};

}  // namespace

QWidget* BindMemo(Memo& memo, QWidget* parent) {
  auto* text = new QPlainTextEdit(parent);
  new MemoBinding(memo, text);
  return text;
}

}  // namespace plat::qt
