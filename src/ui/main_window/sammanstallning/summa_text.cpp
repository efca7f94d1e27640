/*
 * Shows Windows-1252 bytes as UTF-8 text. Pure ASCII is passed through as it lies, and only the
 * last conversion is kept. The views returned point into the input or into the members, so each
 * lasts only until the next call.
 */
#include "ui/main_window/sammanstallning/summa_text.h"

#include <cstring>

#include "platform/cp1252.h"

namespace {
bool Ascii(char c) { return static_cast<unsigned char>(c) < 0x80; }
}  // namespace

std::string_view SummaText::Text(std::string_view cp1252) {
  bool ascii = true;
  for (const char c : cp1252) ascii &= Ascii(c);
  // ASCII bytes are the same in UTF-8, so the caller's own bytes are returned and nothing is
  // copied.
  if (ascii) return cp1252;
  // The same bytes as last time reuse the converted text held in utf8_.
  if (cp1252 != kalla_) {
    utf8_ = plat::Cp1252ToUtf8(cp1252);
    kalla_.assign(cp1252);
  }
  return utf8_;
}

std::string_view SummaText::Decimal(std::string_view cp1252, char separator) {
  const char annan = separator == '.' ? ',' : '.';
  std::size_t at = std::string_view::npos;
  bool ascii = true;
  for (std::size_t i = 0; i < cp1252.size(); ++i) {
    ascii &= Ascii(cp1252[i]);
    if (cp1252[i] == annan && at == std::string_view::npos) at = i;
  }
  const std::string_view text = ascii ? cp1252 : Text(cp1252);
  // Converted multi-byte characters shift positions, so the separator is sought again in the UTF-8
  // text.
  if (!ascii) at = text.find(annan);
  if (at == std::string_view::npos) return text;
  // Only the first occurrence changes; a second one stays for the conversion to refuse.
  if (text.size() <= kortDecimal_.size()) {
    std::memcpy(kortDecimal_.data(), text.data(), text.size());
    kortDecimal_[at] = separator;
    return {kortDecimal_.data(), text.size()};
  }
  decimal_.assign(text);
  decimal_[at] = separator;
  return decimal_;
}
