/*
 * Stateless conversions from the platform's plain values to Qt and back. Colours resolve against a
 * caller's palette. Texts get their line breaks normalised and their mnemonic ampersands removed.
 * Qt key events become the numeric key codes and shift flags the forms compare.
 */
#include "platform/qt/qt_convert.h"

#include <QKeyEvent>

namespace plat::qt {

QColor ToQColor(Color color, const QPalette& palette) {
  switch (color) {
    case colors::kWindow:
      return palette.color(QPalette::Base);
    case colors::kButtonFace:
      return palette.color(QPalette::Button);
    case colors::kWindowText:
      return palette.color(QPalette::Text);
    default:
      break;
  }
  // Any other system colour falls back to the palette's Base colour. Only plain values reach the
  // byte split below, e.g. 0x336699 gives red 0x33, green 0x66, blue 0x99.
  if (IsSystemColor(color)) return palette.color(QPalette::Base);
  return QColor(static_cast<int>((color >> 16) & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>(color & 0xFF));
}

QString LineBreaks(const std::string& text) {
  QString s = ToQ(text);
  // "\r\n" must be replaced before lone "\r", or each CRLF pair would turn into two line breaks.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

QString StripMnemonic(const QString& caption) {
  QString out;
  out.reserve(caption.size());
  // An ampersand skips itself and copies the next character whatever it is, so "&Save && exit&"
  // becomes "Save & exit". An ampersand in the last place is dropped.
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    else if (caption[i] == QLatin1Char('&')) continue;
    out += caption[i];
  }
  return out;
}

int KeyCode(const QKeyEvent& event) {
  const int key = event.key();
  const bool keypad = event.modifiers() & Qt::KeypadModifier;
  // Qt's codes for digits and letters already match the wanted numbering and pass through. Keypad
  // digits move to their own range, e.g. keypad 5 gives 96 + 5 = 101.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return keypad ? 96 + (key - Qt::Key_0) : key;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
  // The function keys count up from 112, e.g. F3 gives 112 + 2 = 114.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return keys::kTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return keys::kReturn;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Escape:
      return keys::kEscape;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return keys::kPageUp;
    case Qt::Key_PageDown:
      return keys::kPageDown;
    case Qt::Key_End:
      return keys::kEnd;
    case Qt::Key_Home:
      return keys::kHome;
    case Qt::Key_Left:
      return keys::kLeft;
    case Qt::Key_Up:
      return keys::kUp;
    case Qt::Key_Right:
      return keys::kRight;
    case Qt::Key_Down:
      return keys::kDown;
    case Qt::Key_Insert:
      return keys::kInsert;
    case Qt::Key_Delete:
      return keys::kDelete;
    // Symbol keys depend on the keypad flag. The keypad's comma and period both give 110, and
    // asterisk and slash off the keypad give 0 like unknown keys.
    case Qt::Key_Asterisk:
      return keypad ? 106 : 0;
    case Qt::Key_Plus:
      return keypad ? 107 : 187;
    case Qt::Key_Minus:
      return keypad ? 109 : 189;
    case Qt::Key_Comma:
      return keypad ? 110 : 188;
    case Qt::Key_Period:
      return keypad ? 110 : 190;
    case Qt::Key_Slash:
      return keypad ? 111 : 0;
    default:
      return 0;
  }
}

ShiftState Shift(const QKeyEvent& event) {
  ShiftState s;
  s.shift = event.modifiers() & Qt::ShiftModifier;
  s.ctrl = event.modifiers() & Qt::ControlModifier;
  s.alt = event.modifiers() & Qt::AltModifier;
  return s;
}

}  // namespace plat::qt
