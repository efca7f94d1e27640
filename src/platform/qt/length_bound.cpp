#include "platform/qt/length_bound.h"

#include <QLineEdit>
#include <algorithm>

namespace plat::qt {

namespace {
constexpr int kNoLimit = 32767;  // QLineEdit's own default
}  // namespace

void BindLength(QLineEdit& line, int maxLength) {
  const int bound = std::max<int>(maxLength > 0 ? maxLength : kNoLimit, line.text().size());
  // Setting the bound sets the text again, which drops the undo steps and moves the caret to
  // the end: only on a real change, and the caret is put back.
  if (line.maxLength() == bound) return;
  const int caret = line.cursorPosition();
  line.setMaxLength(bound);
  line.setCursorPosition(caret);
}

void SetTextUncut(QLineEdit& line, const QString& text, int maxLength) {
  if (line.maxLength() < text.size()) line.setMaxLength(text.size());
  line.setText(text);
  BindLength(line, maxLength);
}

}  // namespace plat::qt
