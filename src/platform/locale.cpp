/*
 * Dates are formatted by expanding runs of pattern letters, and lower-casing is done by
 * LowerLatin; the base comparison lower-cases both texts through the virtual ToLower and then
 * compares bytes.
 */
#include "platform/locale.h"

#include <cstdio>

namespace plat {

int Locale::CompareText(const std::string& a, const std::string& b) const {
  return ToLower(a).compare(ToLower(b));
}

FixedLocale::FixedLocale(char separator, std::string datePattern)
    : separator_(separator), pattern_(std::move(datePattern)) {}

std::string FixedLocale::FormatShortDate(const Date& date) const {
  return FormatDatePattern(date, pattern_);
}

std::string FixedLocale::ToLower(const std::string& text) const { return LowerLatin(text); }

std::string FormatDatePattern(const Date& date, const std::string& pattern) {
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    // n counts the run of equal characters, so a letter's width is its run length: for day 7, "d"
    // writes "7" and "dd" or longer writes "07".
    size_t n = 1;
    while (i + n < pattern.size() && pattern[i + n] == c) ++n;
    char buf[16];
    if (c == 'd' || c == 'M') {
      std::snprintf(buf, sizeof buf, n >= 2 ? "%02d" : "%d", c == 'd' ? date.day : date.month);
      out += buf;
    } else if (c == 'y') {
      // Three or more y write the four-digit year; fewer write its last two digits.
      if (n >= 3) std::snprintf(buf, sizeof buf, "%04d", date.year);
      else std::snprintf(buf, sizeof buf, "%02d", date.year % 100);
      out += buf;
    } else {
      out.append(n, c);
    }
    i += n;
  }
  return out;
}

std::string LowerLatin(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // ASCII capitals add 32; bytes other than a 0xC3 lead are copied as they are.
    if (c >= 'A' && c <= 'Z') {
      out += static_cast<char>(c + 32);
    } else if (c == 0xC3 && i + 1 < text.size()) {
      // U+00C0..U+00DE (but the multiplication sign) map to U+00E0..U+00FE.
      const unsigned char d = static_cast<unsigned char>(text[i + 1]);
      out += static_cast<char>(c);
      // E.g. "Ä", 0xC3 0x84, becomes 0xC3 0xA4, "ä"; a 0xC3 at the very end is copied alone.
      out += static_cast<char>(d >= 0x80 && d <= 0x9E && d != 0x97 ? d + 0x20 : d);
      ++i;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace plat
