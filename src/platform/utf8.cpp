#include "platform/utf8.h"

namespace plat {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of a well-formed sequence led by `lead` and the range its second byte must lie
// in, which rules out overlong forms, surrogates and code points past U+10FFFF; 0 for a byte
// that leads none.
struct Lead {
  int length;
  unsigned char low;
  unsigned char high;
};

Lead LeadOf(unsigned char c) {
  if (c >= 0xC2 && c <= 0xDF) return {2, 0x80, 0xBF};
  if (c == 0xE0) return {3, 0xA0, 0xBF};
  if (c == 0xED) return {3, 0x80, 0x9F};
  if (c >= 0xE1 && c <= 0xEF) return {3, 0x80, 0xBF};
  if (c == 0xF0) return {4, 0x90, 0xBF};
  if (c >= 0xF1 && c <= 0xF3) return {4, 0x80, 0xBF};
  if (c == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

bool IsShownControl(unsigned char c) { return c < 0x20 ? c != '\r' && c != '\n' : c == 0x7F; }
}  // namespace

int Utf8Length(const std::string& text) {
  int n = 0;
  for (unsigned char c : text)
    if (!IsContinuation(c)) ++n;
  return n;
}

std::string Utf8Left(const std::string& text, int count) {
  int seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
    if (seen == count) return text.substr(0, i);
    ++seen;
  }
  return text;
}

// A broken sequence becomes one "?" for as many of its bytes as could begin a well-formed
// one, so the byte that broke it is read again as the start of the next.
std::string ReadableText(const std::string& text) {
  std::string shown;
  shown.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      shown += IsShownControl(c) ? '?' : static_cast<char>(c);
      ++i;
      continue;
    }
    const Lead lead = LeadOf(c);
    size_t n = 1;
    if (lead.length > 0 && i + 1 < text.size()) {
      const auto second = static_cast<unsigned char>(text[i + 1]);
      if (second >= lead.low && second <= lead.high) {
        n = 2;
        while (n < static_cast<size_t>(lead.length) && i + n < text.size() &&
               IsContinuation(static_cast<unsigned char>(text[i + n])))
          ++n;
      }
    }
    const bool whole = lead.length > 0 && n == static_cast<size_t>(lead.length);
    // U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F.
    const bool c1 = whole && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
    if (whole && !c1) shown.append(text, i, n);
    else shown += '?';
    i += n;
  }
  return shown;
}

}  // namespace plat
