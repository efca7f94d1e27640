#include "ui/main_window/sammanstallning/summa_text.h"

#include <algorithm>

#include "platform/cp1252.h"

namespace {
bool Ascii(char c) { return static_cast<unsigned char>(c) < 0x80; }
}  // namespace

std::string_view SummaText::Text(std::string_view cp1252) {
  if (std::all_of(cp1252.begin(), cp1252.end(), Ascii)) return cp1252;
  buffer_ = plat::Cp1252ToUtf8(cp1252);
  return buffer_;
}

std::string_view SummaText::Decimal(std::string_view cp1252, char separator) {
  const std::string_view text = Text(cp1252);
  const char annan = separator == '.' ? ',' : '.';
  const auto at = std::find(text.begin(), text.end(), annan);
  if (at == text.end()) return text;
  // Only the first occurrence changes; a second one stays for the conversion to refuse.
  if (text.data() != buffer_.data()) buffer_.assign(text);
  buffer_[static_cast<std::size_t>(at - text.begin())] = separator;
  return buffer_;
}
