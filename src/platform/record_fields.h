// Fields of a byte record, read and written at their offsets: texts of a fixed capacity in
// Windows-1252, little-endian integers and floats, one-byte flags. Each writer touches only
// its own field's bytes. A field that does not lie wholly inside the record is a programming
// error (std::out_of_range); no byte content can make a reader fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace plat {

// A text of capacity N (at most 255) takes N + 1 bytes: the length, then N character bytes.
// Reading clamps a length above N to N and returns UTF-8. Writing stores the text in
// Windows-1252 cut to N characters and leaves the bytes after it as they were: readers ignore
// them, and a record written for the first time starts all zero anyway.
std::string ReadText(std::span<const std::uint8_t> record, std::size_t offset,
                     std::size_t capacity);
void WriteText(std::span<std::uint8_t> record, std::size_t offset, std::size_t capacity,
               std::string_view utf8);
// A number text is stored whole or not at all, since a number cut to its field is another
// number: one longer than N characters raises ConvertError naming it and leaves the field as
// it was.
void WriteNumberText(std::span<std::uint8_t> record, std::size_t offset, std::size_t capacity,
                     std::string_view utf8);

std::int16_t ReadInt16(std::span<const std::uint8_t> record, std::size_t offset);
void WriteInt16(std::span<std::uint8_t> record, std::size_t offset, std::int16_t value);

std::int32_t ReadInt32(std::span<const std::uint8_t> record, std::size_t offset);
void WriteInt32(std::span<std::uint8_t> record, std::size_t offset, std::int32_t value);

// IEEE 754 single precision; bytes from a file may read as NaN or infinity.
float ReadFloat32(std::span<const std::uint8_t> record, std::size_t offset);
void WriteFloat32(std::span<std::uint8_t> record, std::size_t offset, float value);

// Any byte but 0 reads as true; writing stores 0 or 1.
bool ReadFlag(std::span<const std::uint8_t> record, std::size_t offset);
void WriteFlag(std::span<std::uint8_t> record, std::size_t offset, bool value);

}  // namespace plat
