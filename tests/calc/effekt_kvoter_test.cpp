#include "calc/effekt_kvoter.h"

#include <gtest/gtest.h>

#include "calc/ny_effekt_kalkyl.h"

namespace {

using calc::EffektKvoter;

TEST(EffektKvoter, GivesTheFactorsOfEachExponentBitForBit) {
  EffektKvoter kvoter({75, 65, 20}, {55, 45, 20});
  for (const float n : {1.3f, 1.28f, 1.3f, 1.0f, 1.28f}) {
    const EffektKvoter::Kvot& k = kvoter.For(n);
    const float fran = calc::NyEffektKalkyl(75, 65, 20, n);
    ASSERT_TRUE(k.franFaktor && k.kvot) << n;
    EXPECT_EQ(*k.franFaktor, fran) << n;
    EXPECT_EQ(*k.kvot, static_cast<float>(static_cast<long double>(fran) /
                                          calc::NyEffektKalkyl(55, 45, 20, n)))
        << n;
  }
  // 1000 W at 75/65/20 is about 511 W at 55/45/20 for n = 1.3.
  EXPECT_NEAR(1000 * *kvoter.For(1.3f).kvot, 511, 0.5);
}

TEST(EffektKvoter, TellsWhichFactorHasNoValue) {
  // Temperatures without a mean difference at the set moved to: its factor fails, the other
  // one stands.
  EffektKvoter till({75, 65, 20}, {55, 45, 50});
  EXPECT_TRUE(till.For(1.3f).franFaktor);
  EXPECT_FALSE(till.For(1.3f).kvot);
  EffektKvoter fran({50, 50, 20}, {55, 45, 20});
  EXPECT_FALSE(fran.For(1.3f).franFaktor);
  EXPECT_FALSE(fran.For(1.3f).kvot);
  // An exponent that overflows fails for itself alone.
  EffektKvoter kvoter({21, 22, 20}, {55, 45, 20});
  EXPECT_FALSE(kvoter.For(1e30f).franFaktor);
  EXPECT_TRUE(kvoter.For(1.3f).kvot);
}

}  // namespace
