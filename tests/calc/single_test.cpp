/*
 * Tests the two float helpers on extended values. ToSingle rounds one extended value to the
 * nearest float and raises the float error on overflow or a non-finite value. AddToSingle adds an
 * extended value to a float and rounds the sum back to a float on every call.
 */
#include "calc/single.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/errors.h"

namespace {

TEST(ToSingle, RoundsToNearestFloat) {
  EXPECT_EQ(calc::ToSingle(2.50000001L), 2.5f);
  EXPECT_EQ(calc::ToSingle(0.1L), 0.1f);
  // -16777217 is -(2^24 + 1), which lies halfway between the floats -16777216 and -16777218; the
  // tie goes to the even mantissa, so the result is -16777216.
  EXPECT_EQ(calc::ToSingle(-16777217.0L), -16777216.0f);
}

TEST(ToSingle, OverflowAndNonFiniteRaise) {
  // 3.4e38 is still below the largest float, so it converts without raising; 1e39 is above it.
  EXPECT_EQ(calc::ToSingle(3.4e38L), 3.4e38f);
  EXPECT_THROW(calc::ToSingle(1e39L), plat::FloatError);
  EXPECT_THROW(calc::ToSingle(-1e39L), plat::FloatError);
  EXPECT_THROW(calc::ToSingle(std::numeric_limits<plat::Extended>::infinity()), plat::FloatError);
  EXPECT_THROW(calc::ToSingle(std::numeric_limits<plat::Extended>::quiet_NaN()), plat::FloatError);
}

TEST(AddToSingle, EachStepRoundsToFloat) {
  // 2^24 + 1 is not a float: the running sum stays at 2^24 however often 0.6 is added.
  float sum = calc::AddToSingle(0.0f, 16777216.0L);
  sum = calc::AddToSingle(sum, 0.6L);
  sum = calc::AddToSingle(sum, 0.6L);
  EXPECT_EQ(sum, 16777216.0f);
  // 3.4e38 + 1e38 is finite in extended precision but beyond the float range, so the rounding step
  // raises.
  EXPECT_THROW(calc::AddToSingle(3.4e38f, 1e38L), plat::FloatError);
}

}  // namespace
