/*
 * Tests the conversion between UTF-8 and the single-byte code page in both directions, along with
 * IsAscii. Each table row is checked both ways. Every byte must survive the trip through UTF-8 and
 * back. Characters the code page lacks, and malformed UTF-8, become question marks.
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace plat {
namespace {

TEST(Cp1252, SwedishLettersBothWays) {
  const std::string utf8 = "Åsa Ärlig Öberg: ytterväggar å ä ö é ü";
  const std::string cp1252 =
      "\xC5sa \xC4rlig \xD6"
      "berg: ytterv\xE4ggar \xE5 \xE4 \xF6 \xE9 \xFC";
  EXPECT_EQ(Utf8ToCp1252(utf8), cp1252);
  EXPECT_EQ(Cp1252ToUtf8(cp1252), utf8);
}

// Each row is converted from the byte to UTF-8 and back again, so the table is checked in both
// directions.
TEST(Cp1252, HighControlRangeUsesTheCodePageTable) {
  const struct {
    unsigned char byte;
    const char* utf8;
  } cases[] = {
      {0x80, "€"},        {0x82, "‚"},        {0x83, "ƒ"},        {0x84, "„"},
      {0x85, "…"},        {0x86, "†"},        {0x87, "‡"},        {0x88, "ˆ"},
      {0x89, "‰"},        {0x8A, "Š"},        {0x8B, "‹"},        {0x8C, "Œ"},
      {0x8E, "Ž"},        {0x91, "‘"},        {0x92, "’"},        {0x93, "“"},
      {0x94, "”"},        {0x95, "•"},        {0x96, "–"},        {0x97, "—"},
      {0x98, "˜"},        {0x99, "™"},        {0x9A, "š"},        {0x9B, "›"},
      {0x9C, "œ"},        {0x9E, "ž"},        {0x9F, "Ÿ"},        {0x81, "\xC2\x81"},
      {0x8D, "\xC2\x8D"}, {0x8F, "\xC2\x8F"}, {0x90, "\xC2\x90"}, {0x9D, "\xC2\x9D"},
      {0xA0, "\xC2\xA0"}, {0xB0, "°"},        {0xB2, "²"},        {0xFF, "ÿ"},
  };
  for (const auto& c : cases) {
    const std::string byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(Cp1252ToUtf8(byte), c.utf8) << int{c.byte};
    EXPECT_EQ(Utf8ToCp1252(c.utf8), byte) << int{c.byte};
  }
}

// All 256 byte values, the control range included, must come back unchanged after going through
// UTF-8.
TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

// Each character outside the code page becomes one '?', even one that takes four bytes in UTF-8,
// while ² is kept as its code-page byte.
TEST(Cp1252, UnmappableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1252("Ω≤ 5 m² 😀"), "?? 5 m\xB2 ?");
  EXPECT_EQ(Utf8ToCp1252("Ā"), "?");
}

// Each byte of an invalid sequence becomes its own '?', whether the sequence is stray, cut short,
// overlong, a surrogate or out of range. Only the last row is a complete sequence, and it converts
// to a single byte.
TEST(Cp1252, MalformedUtf8BecomesOneQuestionMarkPerByte) {
  const struct {
    std::string utf8;
    std::string cp1252;
  } cases[] = {
      {"a\x80"
       "b",
       "a?b"},        // stray continuation byte
      {"\xC3", "?"},  // truncated at the end
      {"\xC3"
       "A",
       "?A"},                        // lead without continuation
      {"\xC0\xAF", "??"},            // overlong
      {"\xE0\x80\xAF", "???"},       // overlong, three bytes
      {"\xED\xA0\x80", "???"},       // surrogate
      {"\xF4\x90\x80\x80", "????"},  // past U+10FFFF
      {"\xFF\xFE", "??"},
      {"\xE2\x82", "??"},
      {"\xE2\x82\xAC", "\x80"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
  }
}

// A high byte makes the text non-ASCII whether it sits at the start, at the end, or after a long
// run of plain letters. 0x7F still counts as ASCII, and so does the empty string.
TEST(Cp1252, AsciiIsEveryByteBelow0x80Wherever) {
  const std::string lang(40, 'a');
  const struct {
    std::string text;
    bool ascii;
  } cases[] = {
      {"", true},          {"12,5", true},          {"\x7F", true},  {lang, true},
      {"ä", false},        {"1234567\x80", false},  {"\xFF", false}, {lang + "\xE4", false},
      {"\xE4" + lang, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsAscii(c.text), c.ascii) << c.text;
}

TEST(Cp1252, EmptyText) {
  EXPECT_EQ(Utf8ToCp1252(""), "");
  EXPECT_EQ(Cp1252ToUtf8(""), "");
}

}  // namespace
}  // namespace plat
