/*
 * Reads and writes the error record's fields at fixed offsets: a 16-bit room number at 0, then two
 * length-prefixed texts through plat's text helpers.
 */
#include "project/fel_post.h"

#include <algorithm>
#include <stdexcept>

#include "platform/record_fields.h"

namespace project {

namespace {

constexpr std::size_t kNr = 0;
// A text field is one length byte followed by its capacity, so the room name spans bytes 2 to 17
// and the message starts at 18.
constexpr std::size_t kRumsnamn = 2;
constexpr std::size_t kRumsnamnCapacity = 15;
constexpr std::size_t kFelmeddelande = 18;
constexpr std::size_t kFelmeddelandeCapacity = 60;

// The message must end exactly at the record's end: 18 + 60 + 1 = 79.
static_assert(kFelmeddelande + kFelmeddelandeCapacity + 1 == FelPost::kSize);

}  // namespace

std::int16_t FelPost::Nr() const { return plat::ReadInt16(bytes_, kNr); }

void FelPost::SetNr(std::int16_t value) { plat::WriteInt16(bytes_, kNr, value); }

std::string FelPost::Rumsnamn() const {
  return plat::ReadText(bytes_, kRumsnamn, kRumsnamnCapacity);
}

void FelPost::SetRumsnamn(std::string_view text) {
  plat::WriteText(bytes_, kRumsnamn, kRumsnamnCapacity, text);
}

std::string FelPost::Felmeddelande() const {
  return plat::ReadText(bytes_, kFelmeddelande, kFelmeddelandeCapacity);
}

void FelPost::SetFelmeddelande(std::string_view text) {
  plat::WriteText(bytes_, kFelmeddelande, kFelmeddelandeCapacity, text);
}

}  // namespace project
