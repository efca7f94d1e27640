// A decimal number text put into the separator in force before it is converted or shown, as
// the main window does with every field it normalises: the first point or comma becomes the
// separator; nothing is checked.
#pragma once

#include <string>

namespace reports {

std::string DecimalFormat(std::string text, char separator);

}  // namespace reports
