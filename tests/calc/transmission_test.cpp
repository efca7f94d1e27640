/*
 * Tests transmission losses through building surfaces. TransmissionYta multiplies count, width,
 * height, U and the inside–outside difference in extended precision and adds a percentage
 * surcharge. Kalkylera sums a room's rows into a float and rounds halves to even, giving no value
 * for an empty list. LaggTillTransmission does one step of that same float sum, so a caller can
 * build a room row by row.
 */
#include "calc/transmission.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/errors.h"

namespace {

using calc::YtRad;

// count, width, height, U, inside, outside, surcharge
constexpr YtRad kVagg{1, 4, 2.5L, 0.3L, 20, -18, 0};  // 114 W
// 2 × 1.2 × 1.5 × 0.9 × 38 K = 123.12 W; the floor is 4 × 3 × 0.2 × 10 K = 24 W.
constexpr YtRad kFonster{2,  1.2L, 1.5L, 0.9L,
                         20, -18,  0};            // 1.2 relative to the wall's 0.3: 123.12 W
constexpr YtRad kGolv{1, 4, 3, 0.2L, 20, 10, 0};  // 24 W

TEST(TransmissionYta, ProductOfAllFactorsWithSurcharge) {
  // 2 × 1.2 × 1.5 × 0.3 × 38 K = 41.04 W, and the 10 % surcharge makes it 45.144 W. The result is
  // compared within a tolerance because 1.2 and 0.3 are not exact binary values.
  EXPECT_NEAR(calc::TransmissionYta({2, 1.2L, 1.5L, 0.3L, 20, -18, 10}), 45.144L, 1e-15L);
  // 1 × 1 × 1 × 1 × 10 K = 10 W, and a 25 % surcharge gives exactly 12.5 W.
  EXPECT_EQ(calc::TransmissionYta({1, 1, 1, 1, 10, 0, 25}), 12.5L);
  EXPECT_EQ(calc::TransmissionYta(kVagg), 114.0L);
}

TEST(TransmissionYta, WarmerOutsideSideGivesNegativePower) {
  EXPECT_EQ(calc::TransmissionYta({1, 2, 2.5L, 1, 18, 20, 0}), -10.0L);
}

TEST(TransmissionYta, OverflowRaises) {
  EXPECT_THROW(calc::TransmissionYta({1, 1e3000L, 1e3000L, 1, 20, 0, 0}), plat::FloatError);
}

TEST(Kalkylera, RoomSumsItsRowsAndRounds) {
  const std::vector<YtRad> rum{kVagg, kFonster, kGolv};
  // 114 + 123.12 + 24 = 261.12 W, which rounds to 261.
  EXPECT_EQ(calc::Kalkylera(rum), 261);
}

// An empty list returns nullopt rather than 0.
TEST(Kalkylera, NoNamedRowGivesNoValue) { EXPECT_EQ(calc::Kalkylera({}), std::nullopt); }

TEST(Kalkylera, HalvesGoToEvenNeighbour) {
  struct Fall {
    YtRad rad;
    std::int64_t effekt;
  };
  const Fall fall[] = {
      {{1, 2.5L, 1, 1, 5, 0, 0}, 12},    // 12.5
      {{1, 1, 1, 1, 20, 6.5L, 0}, 14},   // 13.5
      {{1, 1, 1, 1, 10, 0, 25}, 12},     // 12.5 through the surcharge
      {{1, 2.5L, 1, 1, 18, 19, 0}, -2},  // -2.5
      {{1, 1, 1, 1, 6.5L, 20, 0}, -14},  // -13.5
  };
  for (const Fall& f : fall) {
    const YtRad rad[] = {f.rad};
    EXPECT_EQ(calc::Kalkylera(rad), f.effekt) << "tempUte " << static_cast<double>(f.rad.tempUte);
  }
}

TEST(Kalkylera, SingleRowIsRoundedThroughTheFloatSum) {
  // 2.50000001 becomes the float 2.5, which rounds to 2 (the extended value alone would give 3).
  const YtRad rad[] = {{1, 2.50000001L, 1, 1, 1, 0, 0}};
  EXPECT_EQ(calc::Kalkylera(rad), 2);
}

TEST(Kalkylera, RunningSumIsAFloat) {
  const std::vector<YtRad> rader{
      {1, 4096, 4096, 1, 1, 0, 0},  // 2^24
      {1, 1, 1, 0.6L, 1, 0, 0},
      {1, 1, 1, 0.6L, 1, 0, 0},
  };
  // 4096 × 4096 = 2^24. Each 0.6 W row is added to the float sum and rounded straight back to
  // 2^24, so the two rows are lost.
  EXPECT_EQ(calc::Kalkylera(rader), 16777216);
}

// 1e20 × 1e20 = 1e40 fits in extended precision, but the float sum cannot hold it.
TEST(Kalkylera, SumBeyondFloatRangeRaises) {
  const YtRad rad[] = {{1, 1e20L, 1e20L, 1, 1, 0, 0}};
  EXPECT_THROW(calc::Kalkylera(rad), plat::FloatError);
}

// Adding the rows one by one gives the same floats as Kalkylera: 114, then 237.12, and 261 after
// rounding.
TEST(LaggTillTransmission, StepsGiveTheSameSumAsTheWholeRoom) {
  float summa = 0.0f;
  summa = calc::LaggTillTransmission(summa, kVagg);
  EXPECT_EQ(summa, 114.0f);
  summa = calc::LaggTillTransmission(summa, kFonster);
  EXPECT_EQ(summa, 237.12f);
  summa = calc::LaggTillTransmission(summa, kGolv);
  EXPECT_EQ(plat::Round(summa), 261);
}

}  // namespace
