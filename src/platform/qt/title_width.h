// How wide a window must be for the window system to show its whole title: the title bar puts
// an icon and its buttons beside the text, and cuts the text to "K...ik" when they do not fit.
#pragma once

#include <QString>

class QMessageBox;

namespace plat::qt {

// The least width of a window titled `title`.
int TitleWidth(const QString& title);

// A message box sizes itself to its text when shown; this keeps it as wide as its title too.
void KeepTitleWhole(QMessageBox& box);

}  // namespace plat::qt
