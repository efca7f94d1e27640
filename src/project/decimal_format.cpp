#include "project/decimal_format.h"

namespace project {

std::string DecimalFormat(std::string text, char separator) {
  // A plain loop: the texts are a few characters, shorter than a call to memchr is worth.
  const char other = separator == '.' ? ',' : '.';
  for (char& c : text) {
    if (c == other) {
      c = separator;
      break;
    }
  }
  return text;
}

}  // namespace project
