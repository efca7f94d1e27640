// The maximum length of a line edit (an edit, a combo box's text). The user's typing is bound
// by the line's own maximum length, which inserts what fits of a paste, as a classic edit does.
// A text from code is never cut: the bound then grows to its length, so the user may shorten
// such a text but not lengthen it.
#pragma once

#include <QString>

class QLineEdit;

namespace plat::qt {

// Fits the line's bound to `maxLength` (0: none) and the text it shows now.
void BindLength(QLineEdit& line, int maxLength);
// Shows a text from code whole, then binds the user's typing again.
void SetTextUncut(QLineEdit& line, const QString& text, int maxLength);

}  // namespace plat::qt
