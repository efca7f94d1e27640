/*
 * Reads and writes the last-source record's fields at fixed offsets through the platform field
 * routines: two 16-bit integers at bytes 0 and 2, and a path text from byte 4.
 */
#include "project/senast_fil_post.h"

#include <algorithm>
#include <stdexcept>

#include "platform/cp1252.h"
#include "platform/record_fields.h"

namespace project {

namespace {

constexpr std::size_t kReserv1 = 0;
constexpr std::size_t kReserv2 = 2;
constexpr std::size_t kFilNamn = 4;
constexpr std::size_t kFilNamnCapacity = 255;

// The path field, with its one further byte, ends at the record's end: 4 + 255 + 1 = 260.
static_assert(kFilNamn + kFilNamnCapacity + 1 == SenastFilPost::kSize);

}  // namespace

std::int16_t SenastFilPost::Reserv1() const { return plat::ReadInt16(bytes_, kReserv1); }

void SenastFilPost::SetReserv1(std::int16_t value) { plat::WriteInt16(bytes_, kReserv1, value); }

std::int16_t SenastFilPost::Reserv2() const { return plat::ReadInt16(bytes_, kReserv2); }

void SenastFilPost::SetReserv2(std::int16_t value) { plat::WriteInt16(bytes_, kReserv2, value); }

std::string SenastFilPost::FilNamn() const {
  return plat::ReadText(bytes_, kFilNamn, kFilNamnCapacity);
}

void SenastFilPost::SetFilNamn(std::string_view text) {
  plat::WriteText(bytes_, kFilNamn, kFilNamnCapacity, text);
}

bool SenastFilPost::FilNamnRyms(std::string_view text) {
  const std::string cp1252 = plat::Utf8ToCp1252(text);
  // A character the code page lacks makes the round trip back to UTF-8 differ from the input; the
  // size test is on the converted bytes, not on the UTF-8 length.
  return cp1252.size() <= kFilNamnCapacity && plat::Cp1252ToUtf8(cp1252) == text;
}

}  // namespace project
