/*
 * Reads and writes fields of a byte record at given offsets: little-endian integers built byte by
 * byte, floats as the bit pattern of a 32-bit integer, flags, and length-prefixed Windows-1252
 * texts converted to and from UTF-8. Each public accessor first checks that its whole field lies
 * inside the span. The signed 32-bit and float accessors go through the unsigned ones and share
 * their check and byte order.
 */
#include "platform/record_fields.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "platform/cp1252.h"
#include "platform/errors.h"

namespace plat {

namespace {

[[noreturn]] void OutsideRecord(std::size_t record_size, std::size_t offset, std::size_t size) {
  throw std::out_of_range("record field at " + std::to_string(offset) + " of " +
                          std::to_string(size) + " bytes lies outside a record of " +
                          std::to_string(record_size));
}

// Inline with the message built out of line: every field read of a pass over all rooms
// passes here.
inline void CheckField(std::size_t record_size, std::size_t offset, std::size_t size) {
  // Comparing the offset first and then against record_size - offset cannot wrap the way offset +
  // size could. A 10-byte record with offset 8 and size 4 fails, since 4 > 2.
  if (offset > record_size || size > record_size - offset) [[unlikely]]
    OutsideRecord(record_size, offset, size);
}

inline void CheckCapacity(std::size_t capacity) {
  // The length byte can hold no more than 255.
  if (capacity > 255) [[unlikely]]
    throw std::invalid_argument("text capacity above 255");
}

std::uint32_t ReadUint32(std::span<const std::uint8_t> record, std::size_t offset) {
  CheckField(record.size(), offset, 4);
  // The byte at the offset is the lowest, so 01 02 00 00 reads as 513.
  return std::uint32_t{record[offset]} | std::uint32_t{record[offset + 1]} << 8 |
         std::uint32_t{record[offset + 2]} << 16 | std::uint32_t{record[offset + 3]} << 24;
}

void WriteUint32(std::span<std::uint8_t> record, std::size_t offset, std::uint32_t value) {
  CheckField(record.size(), offset, 4);
  for (std::size_t i = 0; i < 4; ++i) {
    record[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
}

// There is no check here: callers have checked the whole field and cut the text to capacity, so
// the length fits its byte and the copy stays inside the field.
void StoreText(std::span<std::uint8_t> record, std::size_t offset, std::string_view cp1252) {
  record[offset] = static_cast<std::uint8_t>(cp1252.size());
  std::copy(cp1252.begin(), cp1252.end(), record.begin() + static_cast<std::ptrdiff_t>(offset + 1));
}

}  // namespace

std::string ReadText(std::span<const std::uint8_t> record, std::size_t offset,
                     std::size_t capacity) {
  CheckCapacity(capacity);
  CheckField(record.size(), offset, capacity + 1);
  // A length byte of 200 in a field of capacity 30 reads 30 characters.
  const std::size_t length = std::min<std::size_t>(record[offset], capacity);
  const auto* first = reinterpret_cast<const char*>(record.data() + offset + 1);
  return Cp1252ToUtf8(std::string_view(first, length));
}

void WriteText(std::span<std::uint8_t> record, std::size_t offset, std::size_t capacity,
               std::string_view utf8) {
  CheckCapacity(capacity);
  CheckField(record.size(), offset, capacity + 1);
  // Plain texts, nearly all, are their own Windows-1252 bytes and go in without a copy.
  if (IsAscii(utf8)) {
    StoreText(record, offset, utf8.substr(0, capacity));
    return;
  }
  std::string text = Utf8ToCp1252(utf8);
  // Windows-1252 has one byte per character, so cutting bytes after conversion cuts characters.
  if (text.size() > capacity) text.resize(capacity);
  StoreText(record, offset, text);
}

void WriteNumberText(std::span<std::uint8_t> record, std::size_t offset, std::size_t capacity,
                     std::string_view utf8) {
  CheckCapacity(capacity);
  CheckField(record.size(), offset, capacity + 1);
  if (IsAscii(utf8) && utf8.size() <= capacity) {
    StoreText(record, offset, utf8);
    return;
  }
  const std::string text = Utf8ToCp1252(utf8);
  // Any text that takes this path, such as the ASCII "123456" at capacity 5, is measured after
  // conversion. The throw comes before StoreText, so no byte is changed.
  if (text.size() > capacity) {
    throw ConvertError("'" + std::string(utf8) + "' får inte plats i fältet");
  }
  StoreText(record, offset, text);
}

std::int16_t ReadInt16(std::span<const std::uint8_t> record, std::size_t offset) {
  CheckField(record.size(), offset, 2);
  // The two bytes combine as an int, and the cast keeps the low 16 bits as two's complement, so FF
  // FF reads as -1.
  return static_cast<std::int16_t>(record[offset] | record[offset + 1] << 8);
}

void WriteInt16(std::span<std::uint8_t> record, std::size_t offset, std::int16_t value) {
  CheckField(record.size(), offset, 2);
  const auto bits = static_cast<std::uint16_t>(value);
  record[offset] = static_cast<std::uint8_t>(bits);
  record[offset + 1] = static_cast<std::uint8_t>(bits >> 8);
}

std::int32_t ReadInt32(std::span<const std::uint8_t> record, std::size_t offset) {
  // The unsigned value converts modulo 2^32, so 0xFFFFFFFF reads as -1.
  return static_cast<std::int32_t>(ReadUint32(record, offset));
}

void WriteInt32(std::span<std::uint8_t> record, std::size_t offset, std::int32_t value) {
  WriteUint32(record, offset, static_cast<std::uint32_t>(value));
}

float ReadFloat32(std::span<const std::uint8_t> record, std::size_t offset) {
  return std::bit_cast<float>(ReadUint32(record, offset));
}

void WriteFloat32(std::span<std::uint8_t> record, std::size_t offset, float value) {
  WriteUint32(record, offset, std::bit_cast<std::uint32_t>(value));
}

bool ReadFlag(std::span<const std::uint8_t> record, std::size_t offset) {
  CheckField(record.size(), offset, 1);
  return record[offset] != 0;
}

void WriteFlag(std::span<std::uint8_t> record, std::size_t offset, bool value) {
  CheckField(record.size(), offset, 1);
  record[offset] = value ? 1 : 0;
}

}  // namespace plat
