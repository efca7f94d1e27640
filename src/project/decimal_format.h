// A decimal number text put into the separator in force before it is converted or shown, as
// the main window does with every field it normalises and the reports with the sizes they
// print: the first occurrence of the other separator becomes the one in force; nothing is
// checked.
#pragma once

#include <string>

namespace project {

std::string DecimalFormat(std::string text, char separator);

}  // namespace project
