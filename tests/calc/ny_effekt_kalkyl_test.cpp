#include "calc/ny_effekt_kalkyl.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace {

TEST(NyEffektKalkyl, IsAboutOneAtTheNominalSetAndGrowsAsTemperaturesFall) {
  EXPECT_NEAR(calc::NyEffektKalkyl(80, 60, 20, 1.3f), 1.0001f, 0.00005f);
  // 55/45/20: a mean difference of 29.72 K, so (49.33 / 29.72)^1.3.
  EXPECT_NEAR(calc::NyEffektKalkyl(55, 45, 20, 1.3f), 1.9323f, 0.0001f);
}

TEST(NyEffektKalkyl, FlowAndReturnMayBeSwapped) {
  EXPECT_EQ(calc::NyEffektKalkyl(45, 55, 20, 1.3f), calc::NyEffektKalkyl(55, 45, 20, 1.3f));
}

TEST(NyEffektKalkyl, SetsThatGiveNoFactorRaiseTheFloatError) {
  struct Fall {
    int tillopp, retur, rum;
  };
  for (const Fall& f : {Fall{50, 50, 20}, Fall{55, 20, 20}, Fall{20, 45, 20}, Fall{55, 45, 50},
                        Fall{55, 45, 45}})
    EXPECT_THROW(calc::NyEffektKalkyl(f.tillopp, f.retur, f.rum, 1.3f), plat::FloatError)
        << f.tillopp << "/" << f.retur << "/" << f.rum;
  EXPECT_THROW(calc::NyEffektKalkyl(21, 22, 20, 1e30f), plat::FloatError);
}

}  // namespace
