/*
 * Tests the one-decimal text of a fraction: tenths rounded half away from zero, a point as
 * separator, and "0.0" for a zero denominator. The margin is the share by which the first value
 * exceeds the second, in per cent.
 */
#include "calc/en_decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(EnDecimal, RoundsTenthsHalfAwayFromZeroWithAPoint) {
  struct Fall {
    std::int64_t taljare;
    std::int64_t namnare;
    const char* text;
  };
  // Traced: 10050/1000 is 10.05 and gives "10.1", -4/100 is -0.04 and gives "0.0" without a minus
  // sign, and 5/-100 takes its sign from the denominator, giving "-0.1".
  const Fall fall[] = {
      {10000, 1000, "10.0"},       {1000000, 1000, "1000.0"}, {1000001, 1000000, "1.0"},
      {10050, 1000, "10.1"},       {10049, 1000, "10.0"},     {-10050, 1000, "-10.1"},
      {-34, 10, "-3.4"},           {-4, 100, "0.0"},          {5, -100, "-0.1"},
      {0, 7, "0.0"},               {7, 0, "0.0"},             {1, 3, "0.3"},
      {2, 3, "0.7"},               {123456789012345, 1000, "123456789012.3"},
  };
  for (const Fall& f : fall) {
    EXPECT_EQ(calc::EnDecimal(f.taljare, f.namnare), f.text) << f.taljare << "/" << f.namnare;
  }
}

TEST(EnDecimal, ExtremeValuesDoNotOverflow) {
  const std::int64_t max = std::numeric_limits<std::int64_t>::max();
  // The largest value over itself still gives "1.0", so working out the tenths does not overflow.
  EXPECT_EQ(calc::EnDecimal(max, max), "1.0");
  EXPECT_EQ(calc::EnDecimal(std::numeric_limits<std::int64_t>::min(), 1),
            "-9223372036854775808.0");
}

TEST(DimensioneringsMarginal, ShareAboveTheNeedInPerCent) {
  // (1100 − 1000) / 1000 is 10 %; 2900 against 3000 is -3.33 % and 1 against 3 is -66.67 %, shown
  // to one decimal.
  EXPECT_EQ(calc::DimensioneringsMarginal(1100, 1000), "10.0");
  EXPECT_EQ(calc::DimensioneringsMarginal(900, 1000), "-10.0");
  EXPECT_EQ(calc::DimensioneringsMarginal(0, 1000), "0.0");
  // A zero value on either side gives "0.0", not -100 % or a division by zero.
  EXPECT_EQ(calc::DimensioneringsMarginal(1000, 0), "0.0");
  EXPECT_EQ(calc::DimensioneringsMarginal(2900, 3000), "-3.3");
  EXPECT_EQ(calc::DimensioneringsMarginal(1, 3), "-66.7");
}

}  // namespace
