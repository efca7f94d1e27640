#include "calc/tilluft.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace {

struct Fall {
  plat::Extended flow;
  plat::Extended rumsTemp;
  plat::Extended tilluftsTemp;
  std::int64_t effekt;
};

TEST(TilluftsEffekt, FlowTimesOnePointTwoTimesDifference) {
  const Fall fall[] = {
      {50, 20, 18, 120}, {50, 20, 22, -120},  // supply air warmer than the room
      {0, 20, 18, 0},    {35, 21, -5, 1092},  // 1092.0
      {33, 20, 17, 119},                      // 118.8
  };
  for (const Fall& f : fall) {
    EXPECT_EQ(calc::TilluftsEffekt(f.flow, f.rumsTemp, f.tilluftsTemp), f.effekt)
        << static_cast<double>(f.flow) << " l/s at " << static_cast<double>(f.tilluftsTemp);
  }
}

// Stored rooms convert the flow as a decimal, where the 80-bit 1.2 (just above 1.2) decides
// near halves.
TEST(TilluftsEffekt, DecimalFlowsNearHalves) {
  const Fall fall[] = {
      {3.75L, 20, 19, 4},   // exactly 4.5: to even
      {6.25L, 20, 19, 8},   // just above 7.5
      {1.75L, 20, 15, 11},  // just above 10.5, where exact arithmetic would give 10
      {0.75L, 20, 5, 14},   // just above 13.5, where a 64-bit 1.2 would give 13
  };
  for (const Fall& f : fall) {
    EXPECT_EQ(calc::TilluftsEffekt(f.flow, f.rumsTemp, f.tilluftsTemp), f.effekt)
        << static_cast<double>(f.flow) << " l/s over "
        << static_cast<double>(f.rumsTemp - f.tilluftsTemp) << " K";
  }
}

TEST(TilluftsEffekt, OverflowRaises) {
  EXPECT_THROW(calc::TilluftsEffekt(1e4000L, 1e4000L, -1e4000L), plat::FloatError);
}

}  // namespace
