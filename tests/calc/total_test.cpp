/*
 * Checks that the room total adds supply air and transmission and counts infiltration only under
 * the Omsattning and Fasad methods. The result is 64-bit, so two 32-bit inputs at their maximum do
 * not wrap.
 */
#include "calc/total.h"

#include <gtest/gtest.h>

namespace {

using calc::InfiltrationsMetod;

TEST(TotalEffekt, InfiltrationCountsUnderMethodsOneAndTwo) {
  struct Fall {
    InfiltrationsMetod metod;
    std::int32_t tilluft, transmission, infiltration;
    std::int64_t total;
  };
  // Under Ingen, 120 + 261 = 381 and the 319 W is dropped. Under Omsattning it gives 700. The last
  // row is 2 × 2147483647 + 1 = 4294967295, which is past the 32-bit range.
  const Fall fall[] = {
      {InfiltrationsMetod::Ingen, 120, 261, 319, 381},
      {InfiltrationsMetod::Omsattning, 120, 261, 319, 700},
      {InfiltrationsMetod::Fasad, 120, 261, 91, 472},
      {InfiltrationsMetod::Omsattning, -120, 261, 0, 141},
      {InfiltrationsMetod::Fasad, 0, 0, 0, 0},
      {InfiltrationsMetod::Omsattning, 2147483647, 2147483647, 1, 4294967295},
  };
  for (const Fall& f : fall) {
    EXPECT_EQ(calc::TotalEffekt(f.metod, f.tilluft, f.transmission, f.infiltration), f.total)
        << "method " << static_cast<int>(f.metod);
  }
}

}  // namespace
