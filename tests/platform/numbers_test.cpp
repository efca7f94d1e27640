/*
 * Checks the conversions between text and numbers. StrToInt and StrToFloat parse strictly and
 * raise ConvertError with a Swedish message that quotes the text; StrToFloat takes the decimal
 * separator as a parameter and accepts no other. FloatToStr writes a general format of at most 15
 * significant digits, and it is compared with a reference built on snprintf over a large set of
 * generated values. Round, Trunc, Checked and Divide raise FloatError on values that are not
 * finite or are out of range.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace plat {
namespace {

// Leading spaces, a sign and leading zeros are accepted, and both ends of the 32-bit range
// convert; "-2147483648" converts even though 2147483648 alone would not fit.
TEST(StrToInt, AcceptsIntegerTexts) {
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"0", 0},
      {"20", 20},
      {"-14", -14},
      {"+7", 7},
      {"  42", 42},
      {"007", 7},
      {"-0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"00000000000000000000012", 12},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
  }
}

// A trailing space and a leading tab are refused, unlike leading spaces, and values one past
// either end of the range are refused rather than wrapped.
TEST(StrToInt, RefusesOtherTexts) {
  for (const char* text :
       {"", " ", "+", "-", "20,0", "20.0", "1e3", "12 ", "1 2", "- 1", "abc", "$1A", "0x1A",
        "2147483648", "-2147483649", "99999999999999999999", "--1", "\t5"}) {
    try {
      StrToInt(text);
      ADD_FAILURE() << "converted '" << text << "'";
    } catch (const ConvertError& e) {
      // The message quotes the text exactly as given, so an empty text gives "'' är inte ett
      // giltigt heltal".
      EXPECT_EQ(e.what(), "'" + std::string(text) + "' är inte ett giltigt heltal");
    }
  }
}

// Spaces on both sides, a missing integer or fraction part, and an exponent in either case are
// accepted; "1e-6000" underflows to zero instead of raising.
TEST(StrToFloat, AcceptsOnlyTheGivenSeparator) {
  const struct {
    const char* text;
    char separator;
    Extended value;
  } cases[] = {
      {"0,10", ',', 0.10L},  {"0.10", '.', 0.10L},    {"-14", ',', -14.0L},
      {" 2,5 ", ',', 2.5L},  {"+3,25", ',', 3.25L},   {",5", ',', 0.5L},
      {"5,", ',', 5.0L},     {"1,5E3", ',', 1500.0L}, {"1.5e-3", '.', 0.0015L},
      {"2E+2", '.', 200.0L}, {"-0,0", ',', 0.0L},     {"1e-6000", '.', 0.0L},
      // More digits than 64 bits hold, with and without an exponent.
      {" -12345678901234567890,5 ", ',', -12345678901234567890.5L},
      {"12345678901234567890.5E-20", '.', 0.123456789012345678905L},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrToFloat(c.text, c.separator), c.value) << c.text;
  }
}

// Parsing goes straight to Extended: 0.1 read as a double and then widened differs from the
// Extended nearest 0.1, so this case tells the two paths apart.
TEST(StrToFloat, ConvertsTheTextExactlyToExtended) {
  EXPECT_EQ(StrToFloat("0,1", ','), 0.1L);
  EXPECT_NE(StrToFloat("0,1", ','), static_cast<Extended>(0.1));
}

// Every short decimal text, whatever its digits and the place of its separator, gives the
// long double nearest to it, as the C library's full parse does.
TEST(StrToFloat, ShortTextsAreTheNearestExtendedAsTheFullParseGivesThem) {
  // The seed is fixed so that a failure repeats; each text has 1 to 19 digits.
  std::mt19937_64 random(24);
  for (int n = 0; n < 20000; ++n) {
    const int digits = 1 + static_cast<int>(random() % 19);
    std::string text;
    for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
    // point ranges over 0..size, and point == size leaves the text without a separator.
    const auto point = static_cast<std::size_t>(random() % (text.size() + 1));
    if (point < text.size()) text.insert(point, 1, ',');
    if (text.front() == ',') text.insert(0, 1, '0');
    std::string c = text;
    std::replace(c.begin(), c.end(), ',', '.');
    // The reference is strtold on the same text with '.' for ','. ASSERT stops at the first
    // mismatch instead of reporting thousands.
    ASSERT_EQ(StrToFloat(text, ','), std::strtold(c.c_str(), nullptr)) << text;
    ASSERT_EQ(StrToFloat("-" + text, ','), -std::strtold(c.c_str(), nullptr)) << text;
  }
}

// "1e5000" is refused while "1e-6000" was accepted, so overflow raises where underflow gives zero.
// Thousands separators, a second separator, the other separator, "inf", "nan", hex floats and
// trailing units are refused too.
TEST(StrToFloat, RefusesOtherTexts) {
  const struct {
    const char* text;
    char separator;
  } cases[] = {
      {"0.10", ','},    {"0,10", '.'},    {"", ','},      {" ", ','},      {",", ','},
      {"1.234,5", ','}, {"1,234,5", ','}, {"1,2.3", ','}, {"1E", ','},     {"1E+", ','},
      {"E5", ','},      {"abc", ','},     {"1 000", ','}, {"inf", '.'},    {"nan", '.'},
      {"0x1p3", '.'},   {"1e5000", '.'},  {"--1", ','},   {"2,5 kW", ','},
  };
  for (const auto& c : cases) {
    try {
      StrToFloat(c.text, c.separator);
      ADD_FAILURE() << "converted '" << c.text << "'";
    } catch (const ConvertError& e) {
      EXPECT_EQ(e.what(), "'" + std::string(c.text) + "' är inte ett giltigt decimaltal");
    }
  }
}

TEST(StrToFloat, LocaleProbe) {
  // The start-up probe converts "2,2": it succeeds only where the comma is the separator.
  EXPECT_NO_THROW(StrToFloat("2,2", ','));
  EXPECT_THROW(StrToFloat("2,2", '.'), ConvertError);
}

TEST(IntToStr, PlainDigits) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-14), "-14");
  EXPECT_EQ(IntToStr(1234567), "1234567");
}

// Trailing zeros are dropped and -0 writes "0". Scientific form, with "E", no plus sign and no
// padding, starts once the exponent reaches 15 or falls below -5. 999999999999999.9 rounds to
// 1000000000000000 at 15 digits, which has exponent 15, so it is written "1E15".
TEST(FloatToStr, GeneralFormat) {
  const struct {
    Extended value;
    char separator;
    const char* text;
  } cases[] = {
      {0.0L, ',', "0"},
      {-0.0L, ',', "0"},
      {1.0L, ',', "1"},
      {0.1L, ',', "0,1"},
      {0.1L, '.', "0.1"},
      {-2.5L, ',', "-2,5"},
      {1234.5L, ',', "1234,5"},
      {100.0L, ',', "100"},
      {static_cast<Extended>(0.1f), ',', "0,100000001490116"},
      {1.0L / 3.0L, ',', "0,333333333333333"},
      {2.0L / 3.0L, ',', "0,666666666666667"},
      {123456789012345.0L, ',', "123456789012345"},
      {1234567890123456.0L, ',', "1,23456789012346E15"},
      {1e20L, ',', "1E20"},
      {0.00001L, ',', "0,00001"},
      {0.000001L, ',', "1E-6"},
      {0.0000015L, '.', "1.5E-6"},
      {999999999999999.9L, ',', "1E15"},
      {1523.4567L, ',', "1523,4567"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FloatToStr(c.value, c.separator), c.text);
  }
}

// These values have short exact decimal forms, so their text parses back to the same value.
TEST(FloatToStr, RoundTripsThroughStrToFloat) {
  for (Extended v : {0.25L, 1523.4567L, -87.125L, 1e-3L, 65535.0L}) {
    EXPECT_EQ(StrToFloat(FloatToStr(v, ','), ','), v);
  }
}

// The general format worked from the C library's own conversion to 15 significant digits.
std::string GeneralFormatByTheCLibrary(Extended value, char separator) {
  char buffer[64];
  // %.14Le gives one digit, the point, 14 digits, "e" and the exponent, so the 15 digits sit at
  // buffer[0] and buffer[2..15] and the exponent starts at buffer[17]. fabs keeps a minus sign
  // from shifting these positions. For example, 1234.5 gives "1.23450000000000e+03".
  std::snprintf(buffer, sizeof buffer, "%.14Le", std::fabs(value));  // d.dddddddddddddde±x
  std::string digits = buffer[0] + std::string(buffer + 2, 14);
  const int exponent = std::atoi(buffer + 17);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = value < 0 ? "-" : "";
  if (exponent >= 15 || exponent < -5) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += separator + digits.substr(1);
    return out + "E" + std::to_string(exponent);
  }
  // For exponent -3 and digits "15": "0", the separator, two zeros and "15" give "0,0015".
  if (exponent < 0) return out + "0" + separator + std::string(-exponent - 1, '0') + digits;
  // whole is the count of digits before the separator: exponent 3 gives 4, so "12345" becomes
  // "1234,5", and "1" with exponent 2 is padded to "100".
  const auto whole = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0');
  return out + digits.substr(0, whole) + separator + digits.substr(whole);
}

// Values of every kind the formatting meets: any bits at every magnitude around the plain
// range, exact ties at the 16th digit, the neighbours of the powers of ten and of the values
// that round up to one, and differences of U-values as typed.
std::vector<Extended> ValuesToFormat() {
  std::vector<Extended> values;
  std::mt19937_64 random(20261214);
  for (int i = 0; i < 200000; ++i) {
    // Setting the top bit makes every mantissa a full 64 bits, so the random bits fill every
    // position of the value.
    const std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
    const int binary = static_cast<int>(random() % 84) - 88;  // 2^-24 up to 2^59
    values.push_back(std::ldexp(static_cast<Extended>(mantissa), binary));
  }
  // With j places after the point, the whole part has 16-j digits and the fraction is an odd
  // multiple of 2^-j. The value is then exact in binary and has 16 significant digits ending in 5:
  // an exact tie when rounding to 15.
  for (int j = 1; j <= 15; ++j) {
    const auto low = static_cast<std::uint64_t>(std::pow(10.0L, 15 - j));
    for (int i = 0; i < 2000; ++i) {
      const std::uint64_t whole = low + random() % (9 * low);
      const std::uint64_t odd = (random() % (std::uint64_t{1} << (j - 1))) * 2 + 1;
      values.push_back(static_cast<Extended>(whole) + std::ldexp(static_cast<Extended>(odd), -j));
    }
  }
  for (int p = -7; p <= 16; ++p) {
    // The second centre lies just below a power of ten, among values that round up to it at 15
    // digits; 200 nextafter steps each way walk its representable neighbours.
    for (const Extended centre : {std::pow(10.0L, p), std::pow(10.0L, p) * (1 - 5e-16L)}) {
      Extended below = centre;
      Extended above = centre;
      for (int i = 0; i < 200; ++i) {
        values.push_back(below = std::nextafter(below, 0.0L));
        values.push_back(above = std::nextafter(above, 1e30L));
      }
    }
  }
  // Both operands go through text first, as typed values do, for example 0.05 - 0.01.
  for (int a = 1; a <= 500; ++a)
    for (int b = 1; b <= 500; b += 7)
      values.push_back(StrToFloat(FloatToStr(a / 100.0L, ','), ',') -
                       StrToFloat(FloatToStr(b / 100.0L, ','), ','));
  return values;
}

TEST(FloatToStr, WritesEveryValueAsTheCLibraryRoundsIt) {
  for (const Extended value : ValuesToFormat()) {
    if (value == 0) continue;
    for (const Extended v : {value, -value})
      ASSERT_EQ(FloatToStr(v, ','), GeneralFormatByTheCLibrary(v, ','))
          << std::setprecision(21) << v;
  }
}

// Exact ties go to the even neighbour (2.5 gives 2, -0.5 gives 0), while 2.49 and 2.51 go to the
// nearer integer.
TEST(Round, HalfGoesToTheEvenNeighbour) {
  const struct {
    Extended value;
    std::int64_t rounded;
  } cases[] = {
      {2.5L, 2},  {3.5L, 4},   {-2.5L, -2}, {2.51L, 3},   {0.5L, 0}, {1.5L, 2},
      {-0.5L, 0}, {-1.5L, -2}, {2.49L, 2},  {-2.51L, -3}, {0.0L, 0}, {1e15L, 1000000000000000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Round(c.value), c.rounded) << static_cast<double>(c.value);
  }
}

TEST(Trunc, CutsTowardZero) {
  EXPECT_EQ(Trunc(1.2L), 1);
  EXPECT_EQ(Trunc(1.99L), 1);
  EXPECT_EQ(Trunc(-1.99L), -1);
  EXPECT_EQ(Trunc(StrToFloat("1,20", ',')), 1);
  EXPECT_EQ(Trunc(StrToFloat("1.20", '.')), 1);
}

// ±1e19 lies outside the 64-bit integer range, so both calls raise; -2^63 is exact in Extended and
// is the lowest int64, so it converts.
TEST(Round, OutOfRangeOrNotFiniteRaises) {
  constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
  for (Extended v : {kInf, -kInf, std::numeric_limits<Extended>::quiet_NaN(), 1e19L, -1e19L}) {
    EXPECT_THROW(Round(v), FloatError);
    EXPECT_THROW(Trunc(v), FloatError);
  }
  EXPECT_EQ(Round(-9223372036854775808.0L), std::numeric_limits<std::int64_t>::min());
}

TEST(Checked, PassesFiniteValuesOnly) {
  EXPECT_EQ(Checked(1.5L), 1.5L);
  EXPECT_THROW(Checked(std::numeric_limits<Extended>::infinity()), FloatError);
  EXPECT_THROW(Checked(std::numeric_limits<Extended>::quiet_NaN()), FloatError);
}

// Zero of either sign as the divisor raises, as does a quotient that overflows; the message
// checked is the one for division by zero.
TEST(Divide, RaisesOnZeroDivisorAndOverflow) {
  EXPECT_EQ(Divide(7.0L, 2.0L), 3.5L);
  EXPECT_THROW(Divide(1.0L, 0.0L), FloatError);
  EXPECT_THROW(Divide(0.0L, 0.0L), FloatError);
  EXPECT_THROW(Divide(0.0L, -0.0L), FloatError);
  EXPECT_THROW(Divide(std::numeric_limits<Extended>::max(), 0.5L), FloatError);
  try {
    Divide(1.0L, 0.0L);
  } catch (const FloatError& e) {
    EXPECT_STREQ(e.what(), "Ogiltig flyttalsberäkning");
  }
}

}  // namespace
}  // namespace plat
