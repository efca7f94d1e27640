/*
 * Limits an edit by cutting only its inserted middle, which lies between the texts' common start
 * and common end, to the characters the limit leaves.
 */
#include "platform/length_limit.h"

#include <algorithm>

#include "platform/utf8.h"

namespace plat {

namespace {
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
// The end of the text counts as a boundary, so head or tail may stop there.
bool StartsCharacter(const std::string& text, size_t at) {
  return at >= text.size() || !IsContinuation(text[at]);
}
}  // namespace

std::string FitToMaxLength(const std::string& before, const std::string& after, int maxLength) {
  if (maxLength <= 0 || Utf8Length(after) <= maxLength) return after;
  // The change is what lies between the longest common start and end of the two texts.
  size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  while (head > 0 && !(StartsCharacter(before, head) && StartsCharacter(after, head))) --head;
  // room keeps the common end from overlapping the common start.
  const size_t room = std::min(before.size(), after.size()) - head;
  size_t tail = 0;
  while (tail < room && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
  while (tail > 0 && !StartsCharacter(after, after.size() - tail)) --tail;

  // before "abcd", after "abXYZcd", limit 5: head 2, tail 2, inserted "XYZ", kept 4, so one
  // character fits and the result is "abXcd".
  const std::string inserted = after.substr(head, after.size() - head - tail);
  const int kept =
      Utf8Length(before) - Utf8Length(before.substr(head, before.size() - head - tail));
  return after.substr(0, head) + Utf8Left(inserted, std::max(maxLength - kept, 0)) +
         after.substr(after.size() - tail);
}

}  // namespace plat
