#include "project/decimal_format.h"

namespace project {

std::string DecimalFormat(std::string text, char separator) {
  const std::size_t at = text.find(separator == '.' ? ',' : '.');
  if (at != std::string::npos) text[at] = separator;
  return text;
}

}  // namespace project
