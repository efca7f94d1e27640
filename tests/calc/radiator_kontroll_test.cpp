#include "calc/radiator_kontroll.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(RadiatorSummaForLiten, BelowTheNeedLessTheAllowedUnderSizing) {
  struct Fall {
    std::int64_t summa, behov;
    int maxUnderDim;
    bool forLiten;
  };
  const Fall fall[] = {
      {1899, 2000, 5, true},
      {1900, 2000, 5, false},
      {1999, 2000, 0, true},
      {2000, 2000, 0, false},
      {1, 2000, 50, true},
      {1000, 2000, 50, false},
      // The limit of 333 W at 5 % is 316.35 W: a sum of 316 W lies below it.
      {316, 333, 5, true},
      {317, 333, 5, false},
      // No radiators: never listed, however large the need.
      {0, 2000, 5, false},
      {-100, 2000, 5, false},
      // A negative need is met by any radiator.
      {1, -500, 5, false},
      // Sums beyond 32 bits.
      {6000000000, 7000000000, 5, true},
      {6650000000, 7000000000, 5, false},
  };
  for (const Fall& f : fall) {
    EXPECT_EQ(calc::RadiatorSummaForLiten(f.summa, f.behov, f.maxUnderDim), f.forLiten)
        << f.summa << " W against " << f.behov << " W at " << f.maxUnderDim << " %";
  }
}

}  // namespace
