#include "calc/radiator_omrakning.h"

#include <gtest/gtest.h>

#include <limits>

#include "calc/ny_effekt_kalkyl.h"
#include "platform/errors.h"

namespace {

// 55/45/20 to 70/55/20 with n 1,3, and back.
const float k5545 = calc::NyEffektKalkyl(55, 45, 20, 1.3f);
const float k7055 = calc::NyEffektKalkyl(70, 55, 20, 1.3f);

TEST(RadiatorOmrakning, MovesAnOutputBetweenTwoSets) {
  EXPECT_EQ(calc::OmraknaSystemTemp(1000.0f, k5545, k7055).heltal, 1570);
  EXPECT_EQ(calc::OmraknaSystemTemp(1000.0f, k7055, k5545).heltal, 637);
  // An engineering reference gives about 736 W at 70/50/20 for 1000 W at 80/60/20 with n 1,33;
  // the rounded nominal difference 49.33 makes it 735.48 W.
  const calc::MaxEffekt referens = calc::OmraknaRumsTemp(
      1000.0f, calc::NyEffektKalkyl(80, 60, 20, 1.33f), calc::NyEffektKalkyl(70, 50, 20, 1.33f));
  EXPECT_NEAR(referens.exakt, 736.0f, 1.0f);
  EXPECT_EQ(referens.heltal, 735);
}

// Products that lie just beside a half: the system-temperature pass rounds the 80-bit product,
// the room-temperature pass the float it stores, which is the half itself and goes to the even
// neighbour. Both store the same float.
TEST(RadiatorOmrakning, TheTwoPassesRoundTheirOwnWay) {
  struct Fall {
    float exakt;
    float gammal, ny;
    float lagrad;
    std::int64_t system, rumsTemp;
  };
  const Fall fall[] = {
      {0x1.f40bb4p+9f, k5545, k7055, 1570.5f, 1571, 1570},  // 1570.50006 in 80 bits
      {0x1.f5003ap+9f, k5545, k7055, 1573.5f, 1573, 1574},  // 1573.49997
      {0x1.f48d16p+9f, k7055, k5545, 637.5f, 637, 638},     // 637.49999
  };
  for (const Fall& f : fall) {
    const calc::MaxEffekt system = calc::OmraknaSystemTemp(f.exakt, f.gammal, f.ny);
    const calc::MaxEffekt rumsTemp = calc::OmraknaRumsTemp(f.exakt, f.gammal, f.ny);
    EXPECT_EQ(system.exakt, f.lagrad) << f.exakt;
    EXPECT_EQ(rumsTemp.exakt, f.lagrad) << f.exakt;
    EXPECT_EQ(system.heltal, f.system) << f.exakt;
    EXPECT_EQ(rumsTemp.heltal, f.rumsTemp) << f.exakt;
  }
}

TEST(RadiatorOmrakning, ADamagedValueOrAZeroFactorRaisesTheFloatError) {
  EXPECT_THROW(calc::Omrakna(1000, k5545, 0.0f), plat::FloatError);
  EXPECT_THROW(calc::OmraknaSystemTemp(std::numeric_limits<float>::quiet_NaN(), k5545, k7055),
               plat::FloatError);
  EXPECT_THROW(calc::OmraknaRumsTemp(std::numeric_limits<float>::max(), 2.0f, 0.5f),
               plat::FloatError);
}

}  // namespace
