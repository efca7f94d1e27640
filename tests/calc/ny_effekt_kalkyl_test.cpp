#include "calc/ny_effekt_kalkyl.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace {

TEST(NyEffektKalkyl, IsAboutOneAtTheNominalSetAndGrowsAsTemperaturesFall) {
  EXPECT_NEAR(calc::NyEffektKalkyl(80, 60, 20, 1.3f), 1.0001f, 0.00005f);
  // 55/45/20: a mean difference of 29.72 K, so (49.33 / 29.72)^1.3.
  EXPECT_NEAR(calc::NyEffektKalkyl(55, 45, 20, 1.3f), 1.9323f, 0.0001f);
}

// Each factor is the float of the whole chain: the quotient and its logarithm in 80 bits, the
// logarithm term rounded to a float, the mean-difference quotient in 80 bits, the power of the
// float exponent rounded to a float. The values were computed apart with 64-bit-mantissa
// arithmetic. In the rows marked "s", leaving the logarithm term in 80 bits gives the float
// below; in the rows marked "n", taking the exponent as the double nearest to 1.3 gives the
// float above.
TEST(NyEffektKalkyl, TheRoundingChainGivesTheseFloatsExactly) {
  struct Fall {
    int tillopp, retur, rum;
    float n;
    float faktor;
  };
  const Fall fall[] = {
      {80, 60, 20, 1.3f, 0x1.0006cap+0f},  {55, 45, 20, 1.3f, 0x1.eeac58p+0f},
      {70, 55, 20, 1.3f, 0x1.3b01c8p+0f},  {70, 50, 20, 1.33f, 0x1.5c1aeep+0f},
      {80, 60, 20, 1.33f, 0x1.0006f4p+0f},  // s
      {30, 25, 15, 1.3f, 0x1.84104ap+2f},   // s, n
      {30, 25, 16, 1.3f, 0x1.b1e8b6p+2f},   // s, n
      {30, 25, 17, 1.3f, 0x1.ea7a10p+2f},   // n
      {30, 25, 20, 1.3f, 0x1.8596bep+3f},   // s
  };
  for (const Fall& f : fall)
    EXPECT_EQ(calc::NyEffektKalkyl(f.tillopp, f.retur, f.rum, f.n), f.faktor)
        << f.tillopp << "/" << f.retur << "/" << f.rum << " n " << f.n;
}

TEST(NyEffektKalkyl, FlowAndReturnMayBeSwapped) {
  EXPECT_EQ(calc::NyEffektKalkyl(45, 55, 20, 1.3f), calc::NyEffektKalkyl(55, 45, 20, 1.3f));
}

TEST(NyEffektKalkyl, SetsThatGiveNoFactorRaiseTheFloatError) {
  struct Fall {
    int tillopp, retur, rum;
  };
  // Equal flow and return; a return or flow at the room temperature; a room between or above
  // both; a return below the room.
  for (const Fall& f : {Fall{50, 50, 20}, Fall{55, 20, 20}, Fall{20, 45, 20}, Fall{55, 45, 50},
                        Fall{55, 45, 45}, Fall{55, 45, 60}, Fall{55, 15, 20}, Fall{15, 10, 20}})
    EXPECT_THROW(calc::NyEffektKalkyl(f.tillopp, f.retur, f.rum, 1.3f), plat::FloatError)
        << f.tillopp << "/" << f.retur << "/" << f.rum;
  EXPECT_THROW(calc::NyEffektKalkyl(21, 22, 20, 1e30f), plat::FloatError);
}

}  // namespace
