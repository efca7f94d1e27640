// A record's stored text as the summary shows it, without a string of its own per field:
// most texts are plain ASCII and shown as they lie in the record; the rest are converted
// into buffers that the next texts reuse.
#pragma once

#include <array>
#include <string>
#include <string_view>

class SummaText {
 public:
  // The text of the Windows-1252 bytes `cp1252`, valid until the next call. A field whose
  // text repeats from room to room (a surface's name) is converted once while it repeats.
  std::string_view Text(std::string_view cp1252);
  // The same put into the decimal separator `separator`, as DecimalFormat does.
  std::string_view Decimal(std::string_view cp1252, char separator);

 private:
  std::string kalla_;  // the bytes last converted
  std::string utf8_;   // and their text
  // A swapped separator's text: a number's few bytes in place, a longer text in the string.
  std::array<char, 32> kortDecimal_{};
  std::string decimal_;
};
