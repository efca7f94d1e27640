/*
 * Replaces only the first point or comma: "1.000,5" with ',' gives "1,000,5".
 */
#include "reports/decimal_format.h"

namespace reports {

std::string DecimalFormat(std::string text, char separator) {
  const std::size_t at = text.find_first_of(".,");
  if (at != std::string::npos) text[at] = separator;
  return text;
}

}  // namespace reports
