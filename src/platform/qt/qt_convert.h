// Conversions between the models' plain values and Qt's: UTF-8 texts, colours (with the
// system colours resolved against a palette), hints, mnemonics and key codes.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <string>

#include "platform/colors.h"
#include "platform/form.h"

class QKeyEvent;

namespace plat::qt {

inline QString ToQ(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string FromQ(const QString& text) { return text.toStdString(); }

// A system colour comes from `palette`; a plain one is 0xRRGGBB.
QColor ToQColor(Color color, const QPalette& palette);
// "\r" starts a new line in message and hint texts.
QString LineBreaks(const std::string& text);
// The caption as shown without mnemonics: "&&" is one "&", a single "&" vanishes.
QString StripMnemonic(const QString& caption);
// The key code a form's key handler compares (virtual-key numbering); 0 when unknown.
int KeyCode(const QKeyEvent& event);
ShiftState Shift(const QKeyEvent& event);

}  // namespace plat::qt
