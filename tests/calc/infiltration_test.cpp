/*
 * Tests the infiltration figures: flows from air changes and room volume or from frame length
 * along the façade, the frame lengths of window and door rows summed in 32-bit floats, and the
 * power that heats the infiltrating air. Results are rounded half to even, so the float and 80-bit
 * values near the halves decide the cases, and overflow raises plat::FloatError.
 */
#include "calc/infiltration.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/errors.h"

namespace {

using calc::KarmRad;

TEST(InfiltrationsFlowOmsattning, AirChangesTimesVolumeToLitresPerSecond) {
  EXPECT_EQ(calc::InfiltrationsFlowOmsattning(0.5L, 5, 4, 2.5L), 7);  // 25 m³/h = 6.94 l/s
  EXPECT_EQ(calc::InfiltrationsFlowOmsattning(1, 6, 5, 2.4L), 20);    // 72 m³/h = 20 l/s
  EXPECT_EQ(calc::InfiltrationsFlowOmsattning(0, 6, 5, 2.4L), 0);
}

TEST(InfiltrationsFlowOmsattning, HalvesWithThe80BitDivisor) {
  // 0.2 × 45 m³ / 3.6 is exactly 2.5 in extended precision: to even.
  EXPECT_EQ(calc::InfiltrationsFlowOmsattning(0.2L, 6, 3, 2.5L), 2);
  // 0.1 × 18 m³ / 3.6 lands just above 0.5, the 80-bit 3.6 being just below 3.6.
  EXPECT_EQ(calc::InfiltrationsFlowOmsattning(0.1L, 3, 3, 2), 1);
}

TEST(InfiltrationsFlowOmsattning, OverflowRaises) {
  // A volume beyond the long double range raises rather than giving an infinite flow.
  EXPECT_THROW(calc::InfiltrationsFlowOmsattning(1, 1e3000L, 1e3000L, 1), plat::FloatError);
}

// The cases show a capital F or D as the first character of either name counting as a frame, while
// lowercase letters and a leading space do not.
TEST(ArFonsterEllerDorr, FirstCharacterOfEitherNameAsTyped) {
  struct Fall {
    const char* huvudyta;
    const char* delyta;
    bool karm;
  };
  const Fall fall[] = {
      {"Fönster", "", true},     {"Dörr", "", true},     {"Vägg", "Fönster", true},
      {"Dörr", "Fönster", true}, {"fönster", "", false}, {"dörr", "", false},
      {"Vägg", "", false},       {"", "", false},        {"Tak", "Vägg", false},
      {" Fönster", "", false},
  };
  for (const Fall& f : fall) {
    EXPECT_EQ(calc::ArFonsterEllerDorr(f.huvudyta, f.delyta), f.karm)
        << "'" << f.huvudyta << "' / '" << f.delyta << "'";
  }
}

TEST(LopmeterKarm, WindowAndDoorFrames) {
  // Each row is a count, a width and a height; a frame adds count × 2 × (width + height), here 2 ×
  // 2 × 2.7 and 1 × 2 × 3.0.
  const std::vector<KarmRad> rader{{2, 1.2f, 1.5f}, {1, 0.9f, 2.1f}};  // 10.8 + 6.0 m
  const float lopmeter = calc::LopmeterKarm(rader);
  // The 16.8 m of frames round to 17.
  EXPECT_EQ(plat::Round(lopmeter), 17);
  EXPECT_EQ(calc::InfiltrationsFlowFasad(0.10L, lopmeter), 2);  // from 1.68, not 0.1 × 17

  const std::vector<KarmRad> fonster{{2, 1.2f, 1.5f}};  // 10.8 m
  EXPECT_EQ(plat::Round(calc::LopmeterKarm(fonster)), 11);
  // 0.10 × 10.8 is 1.08 l/s and rounds to 1.
  EXPECT_EQ(calc::InfiltrationsFlowFasad(0.10L, calc::LopmeterKarm(fonster)), 1);
}

TEST(LopmeterKarm, NoRowsOrZeroCountGiveNothing) {
  // No rows, or a row with count zero, add no length.
  EXPECT_EQ(calc::LopmeterKarm({}), 0.0f);
  const std::vector<KarmRad> rader{{0, 1.2f, 1.5f}};
  EXPECT_EQ(calc::LopmeterKarm(rader), 0.0f);
}

TEST(LopmeterKarm, HalvesGoToEvenNeighbour) {
  // 1 × 2 × (0.5 + 0.75) is 2.5 m exactly, which rounds down to the even 2; 3.5 m rounds up to 4.
  const std::vector<KarmRad> tva{{1, 0.5f, 0.75f}};  // 2.5 m
  EXPECT_EQ(plat::Round(calc::LopmeterKarm(tva)), 2);
  const std::vector<KarmRad> fyra{{1, 0.75f, 1.0f}};  // 3.5 m
  EXPECT_EQ(plat::Round(calc::LopmeterKarm(fyra)), 4);
  // 0.5 × 5.0 is 2.5 l/s and goes to the even 2.
  EXPECT_EQ(calc::InfiltrationsFlowFasad(0.5L, 5.0f), 2);  // 2.5 l/s
}

// Widths and heights are 32-bit floats, which moves sums off the decimal halves.
TEST(LopmeterKarm, FloatSizesDecideNearHalves) {
  const std::vector<KarmRad> under{{3, 0.15f, 2.1f}};  // 13.5 in decimals, 13.499999 in floats
  EXPECT_EQ(plat::Round(calc::LopmeterKarm(under)), 13);

  const std::vector<KarmRad> over{{3, 0.1f, 2.4f}};  // 15.000001 in floats
  EXPECT_EQ(plat::Round(calc::LopmeterKarm(over)), 15);
  EXPECT_EQ(calc::InfiltrationsFlowFasad(0.3L, calc::LopmeterKarm(over)), 5);  // 4.5000003

  const std::vector<KarmRad> flode{{3, 0.15f, 2.35f}};  // 14.999999 in floats
  // Just below the half, so the flow rounds down to 1.
  EXPECT_EQ(calc::InfiltrationsFlowFasad(0.1L, calc::LopmeterKarm(flode)), 1);  // 1.4999999
}

TEST(LopmeterKarm, RunningSumIsAFloat) {
  // 2^23 m, then 0.4 m twice: each addition is lost in the float sum.
  const std::vector<KarmRad> rader{{1, 4194304.0f, 0.0f}, {1, 0.1f, 0.1f}, {1, 0.1f, 0.1f}};
  // 2 × 4194304 is 2^23, where a float's step is 1, so each 0.4 added is less than half a step and
  // lost.
  EXPECT_EQ(calc::LopmeterKarm(rader), 8388608.0f);
}

TEST(LaggTillKarm, AddsCountTimesPerimeter) {
  // 6 + 2 × 2 × (1.0 + 0.5) is 12; a negative count subtracts its frame.
  EXPECT_EQ(calc::LaggTillKarm(6.0f, {2, 1.0f, 0.5f}), 12.0f);
  EXPECT_EQ(calc::LaggTillKarm(0.0f, {-1, 1.0f, 0.5f}), -3.0f);
}

TEST(LaggTillKarm, SumBeyondFloatRangeRaises) {
  // 2 × (1e38 + 1e38) lies above the largest float.
  EXPECT_THROW(calc::LaggTillKarm(3e38f, {1, 1e38f, 1e38f}), plat::FloatError);
}

TEST(InfiltrationEffekt, FlowTimesOnePointTwoTimesDifference) {
  // 7 l/s × 1.2 × 38 K is 319.2 W, rounded to 319.
  EXPECT_EQ(calc::InfiltrationEffekt(7, 20, -18), 319);  // 319.2
  EXPECT_EQ(calc::InfiltrationEffekt(2, 20, -18), 91);   // 91.2
  EXPECT_EQ(calc::InfiltrationEffekt(2, 20, 20), 0);
  EXPECT_EQ(calc::InfiltrationEffekt(0, 20, -18), 0);
  // Outside warmer than the room gives a negative power: 5 × 1.2 × -2 is -12.
  EXPECT_EQ(calc::InfiltrationEffekt(5, 18, 20), -12);
}

TEST(InfiltrationEffekt, DecimalFlowsNearHalves) {
  // 3.75 × 1.2 × 1 is exactly 4.5 and rounds half to even.
  EXPECT_EQ(calc::InfiltrationEffekt(3.75L, 20, 19), 4);   // exactly 4.5
  EXPECT_EQ(calc::InfiltrationEffekt(1.75L, 20, 15), 11);  // just above 10.5
}

}  // namespace
