#include "ui/main_window/sammanstallning/summa_text.h"

#include <algorithm>
#include <utility>

#include "platform/cp1252.h"
#include "project/decimal_format.h"

std::string_view SummaText::Text(std::string_view cp1252) {
  if (std::all_of(cp1252.begin(), cp1252.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return cp1252;
  buffer_ = plat::Cp1252ToUtf8(cp1252);
  return buffer_;
}

std::string_view SummaText::Decimal(std::string_view cp1252, char separator) {
  const std::string_view text = Text(cp1252);
  // A text without either separator is shown as it is.
  if (text.find_first_of(".,") == std::string_view::npos) return text;
  if (text.data() != buffer_.data()) buffer_.assign(text);
  buffer_ = project::DecimalFormat(std::move(buffer_), separator);
  return buffer_;
}
