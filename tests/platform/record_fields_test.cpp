/*
 * Checks typed fields read and written at byte offsets in a record buffer. A text field is a
 * length byte followed by Windows-1252 characters, up to a capacity counted in characters. A
 * number text must fit whole or is refused, integers are little-endian 16 or 32 bits, floats are
 * 32 bits, and flags are one byte. Each accessor checks its field against the record's size and
 * raises std::out_of_range.
 */
#include "platform/record_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "platform/errors.h"

namespace plat {
namespace {

using Bytes = std::vector<std::uint8_t>;

// At offset 2 with capacity 8, the length byte 6 comes first, then one byte per character; the
// 0xEE fill shows that bytes before the field and after the text stay untouched.
TEST(RecordText, WritesLengthAndWindows1252Bytes) {
  Bytes record(12, 0xEE);
  WriteText(record, 2, 8, "Vägg ö");
  EXPECT_EQ(record, (Bytes{0xEE, 0xEE, 6, 'V', 0xE4, 'g', 'g', ' ', 0xF6, 0xEE, 0xEE, 0xEE}));
  EXPECT_EQ(ReadText(record, 2, 8), "Vägg ö");
}

// "Yttervägg 20 tecken" is 19 characters, so 15 are stored and the length byte reads 15.
TEST(RecordText, LongerTextIsCutToTheCapacityInCharacters) {
  Bytes record(16, 0);
  WriteText(record, 0, 15, "Yttervägg 20 tecken");  // 19 characters, 20 bytes of UTF-8
  EXPECT_EQ(record[0], 15);
  EXPECT_EQ(ReadText(record, 0, 15), "Yttervägg 20 te");
  WriteText(record, 0, 15, "Bjalklag mot vind");
  EXPECT_EQ(record[0], 15);
  EXPECT_EQ(ReadText(record, 0, 15), "Bjalklag mot vi");
}

// A shorter write changes only the length byte and the bytes it covers. The leftover "34567"
// stays, but ReadText reads only as many bytes as the length says.
TEST(RecordText, BytesAfterTheTextAreKeptAndIgnored) {
  Bytes record(8, 0);
  WriteText(record, 0, 7, "1234567");
  WriteText(record, 0, 7, "89");
  EXPECT_EQ(record, (Bytes{2, '8', '9', '3', '4', '5', '6', '7'}));
  EXPECT_EQ(ReadText(record, 0, 7), "89");
  WriteText(record, 0, 7, "");
  EXPECT_EQ(ReadText(record, 0, 7), "");
  EXPECT_EQ(record[0], 0);
}

// A length byte above the capacity is read as the capacity, so 200 and 6 both give five characters
// and the bytes after the field are never read.
TEST(RecordText, LengthAboveCapacityIsClamped) {
  Bytes record{200, 'a', 'b', 'c', 'd', 'e', 'X', 'Y'};
  EXPECT_EQ(ReadText(record, 0, 5), "abcde");
  record[0] = 6;
  EXPECT_EQ(ReadText(record, 0, 5), "abcde");
  record[0] = 5;
  EXPECT_EQ(ReadText(record, 0, 5), "abcde");
}

// A character with no Windows-1252 form is stored as '?' and reads back as '?', while € has a form
// and reads back as itself.
TEST(RecordText, UnmappableCharactersAreStoredAsQuestionMarks) {
  Bytes record(6, 0);
  WriteText(record, 0, 5, "Ω 5€");
  EXPECT_EQ(record, (Bytes{4, '?', ' ', '5', 0x80, 0}));
  EXPECT_EQ(ReadText(record, 0, 5), "? 5€");
}

// A number is stored whole or refused: cut, 34000000 would read as 3400000.
TEST(RecordNumberText, IsStoredWholeOrRefusedWithTheFieldUntouched) {
  Bytes record(8, 0);
  WriteNumberText(record, 0, 7, "3400000");
  EXPECT_EQ(ReadText(record, 0, 7), "3400000");
  const Bytes stored = record;
  try {
    WriteNumberText(record, 0, 7, "34000000");
    ADD_FAILURE() << "a number one character too long was stored";
  } catch (const ConvertError& e) {
    EXPECT_STREQ(e.what(), "'34000000' får inte plats i fältet");
  }
  // The refused write leaves every byte as it was, the length byte included.
  EXPECT_EQ(record, stored);

  // The capacity counts Windows-1252 characters, as cutting a text does.
  WriteNumberText(record, 0, 7, "12,5 m²");
  EXPECT_EQ(ReadText(record, 0, 7), "12,5 m²");
  EXPECT_THROW(WriteNumberText(record, 0, 7, "12,50 m²"), ConvertError);
  // Offset 4 plus a length byte and capacity 7 needs 12 bytes, more than the record's 8.
  EXPECT_THROW(WriteNumberText(record, 4, 7, "1"), std::out_of_range);
}

// Values are written least significant byte first, so -2 is FE FF FF FF, and offsets 1 and 5 show
// that no alignment is needed.
TEST(RecordNumbers, LittleEndianIntegersAndFloat) {
  Bytes record(9, 0);
  WriteInt32(record, 1, -2);
  EXPECT_EQ(record, (Bytes{0, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));
  EXPECT_EQ(ReadInt32(record, 1), -2);
  WriteInt32(record, 5, 0x12345678);
  EXPECT_EQ((Bytes{record.begin() + 5, record.end()}), (Bytes{0x78, 0x56, 0x34, 0x12}));
  EXPECT_EQ(ReadInt32(record, 5), 0x12345678);

  WriteInt16(record, 0, -32768);
  EXPECT_EQ(record[0], 0x00);
  EXPECT_EQ(record[1], 0x80);
  EXPECT_EQ(ReadInt16(record, 0), -32768);
  WriteInt16(record, 0, 300);
  EXPECT_EQ(ReadInt16(record, 0), 300);

  // 1.5f is the single-precision bit pattern 0x3FC00000, written low byte first.
  WriteFloat32(record, 4, 1.5f);
  EXPECT_EQ((Bytes{record.begin() + 4, record.begin() + 8}), (Bytes{0x00, 0x00, 0xC0, 0x3F}));
  EXPECT_EQ(ReadFloat32(record, 4), 1.5f);
  WriteFloat32(record, 4, 1523.4567f);
  EXPECT_EQ(ReadFloat32(record, 4), 1523.4567f);
}

// Reading does not check the value: NaN bits read back as NaN.
TEST(RecordNumbers, FloatBytesMayHoldNaN) {
  Bytes record{0x00, 0x00, 0xC0, 0x7F};
  EXPECT_TRUE(std::isnan(ReadFloat32(record, 0)));
}

TEST(RecordFlag, AnyNonZeroByteIsTrue) {
  Bytes record{0, 1, 2, 0xFF};
  EXPECT_FALSE(ReadFlag(record, 0));
  EXPECT_TRUE(ReadFlag(record, 1));
  EXPECT_TRUE(ReadFlag(record, 2));
  EXPECT_TRUE(ReadFlag(record, 3));
  // Writing true stores 1, so the 2 becomes 1 and the 0xFF becomes 0.
  WriteFlag(record, 2, true);
  WriteFlag(record, 3, false);
  EXPECT_EQ(record, (Bytes{0, 1, 1, 0}));
}

// A field that ends one byte past the record, and offsets near the top of size_t where offset plus
// size would wrap, both raise; the check after them shows that no refused write changed a byte.
TEST(RecordFields, FieldOutsideTheRecordIsRefused) {
  Bytes record(8, 0);
  EXPECT_THROW(ReadText(record, 1, 7), std::out_of_range);
  EXPECT_THROW(WriteText(record, 1, 7, "a"), std::out_of_range);
  EXPECT_THROW(ReadInt32(record, 5), std::out_of_range);
  EXPECT_THROW(WriteInt32(record, 5, 1), std::out_of_range);
  EXPECT_THROW(ReadInt16(record, 7), std::out_of_range);
  EXPECT_THROW(ReadFloat32(record, 100), std::out_of_range);
  EXPECT_THROW(ReadFlag(record, 8), std::out_of_range);
  EXPECT_THROW(WriteFlag(record, std::numeric_limits<std::size_t>::max(), true), std::out_of_range);
  EXPECT_THROW(ReadText(record, std::numeric_limits<std::size_t>::max(), 5), std::out_of_range);
  EXPECT_EQ(record, Bytes(8, 0));
  EXPECT_NO_THROW(ReadText(record, 0, 7));
  EXPECT_NO_THROW(ReadInt32(record, 4));
}

}  // namespace
}  // namespace plat
