#include "calc/arsenergi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "platform/errors.h"

namespace {

using calc::YtUtfall;

TEST(UteTemperatur, TheCurveOfAnAnnualMeanOfSeven) {
  struct Punkt {
    float h;
    float grader;
  };
  const Punkt punkter[] = {
      {0.0f, -10.64f}, {87.6f, -13.91f}, {2190.0f, -0.51f}, {4380.0f, 7.04f}, {8672.4f, 21.17f}};
  for (const Punkt& p : punkter) EXPECT_NEAR(calc::UteTemperatur(p.h, 7), p.grader, 0.005) << p.h;
}

TEST(GradTimmar, CountedWhileHeatingRunsAndTheRoomIsWarmer) {
  struct Fall {
    int Ti, Tm, heatTo;
    std::int64_t grader;
  };
  const Fall fall[] = {
      // 84 of the 99 step ends lie at or below 17 °C.
      {20, 7, 17, 114970},
      // Heating never runs, or the room is never warmer than outside.
      {20, 7, -30, 0},
      {-30, 7, 17, 0},
  };
  for (const Fall& f : fall)
    EXPECT_EQ(calc::GradTimmar(f.Ti, f.Tm, f.heatTo), f.grader)
        << f.Ti << " °C, mean " << f.Tm << ", heating to " << f.heatTo;
  // A warmer room and a longer heating season need more; a milder year less.
  EXPECT_GT(calc::GradTimmar(22, 7, 17), calc::GradTimmar(20, 7, 17));
  EXPECT_GT(calc::GradTimmar(20, 7, 20), calc::GradTimmar(20, 7, 17));
  EXPECT_LT(calc::GradTimmar(20, 8, 17), calc::GradTimmar(20, 7, 17));
}

TEST(ArsEnergi, DegreeHoursTimesPowerPerKelvin) {
  // 1000 W at 20 °C inside and -14 °C outside: 114970 × 1000 / 34 / 1000 = 3381.47.
  EXPECT_EQ(calc::ArsEnergi(114970, 1000, 20, -14), 3381);
  // The power per kelvin is worked out first: 1 W over 3 K is not cut to 0.
  EXPECT_EQ(calc::ArsEnergi(3000000, 1, 20, 17), 1000);
  // Beyond 32 bits.
  EXPECT_EQ(calc::ArsEnergi(100000, 34000000000, 20, -14), 100000000000);
  EXPECT_EQ(calc::ArsEnergi(0, 1000, 20, -14), 0);
  EXPECT_THROW(calc::ArsEnergi(114970, 1000, -14, -14), plat::FloatError);
}

TEST(ArsEnergiPerYta, TheAreaThatIsKnown) {
  struct Fall {
    std::int64_t summaYtor;
    std::optional<std::int64_t> totalYta;
    YtUtfall utfall;
    std::int64_t kWhPerM2;
  };
  const Fall fall[] = {
      // Every room has its size: their sum.
      {100, std::nullopt, YtUtfall::Varde, 34},
      {0, std::nullopt, YtUtfall::Saknas, 0},
      {-20, std::nullopt, YtUtfall::Saknas, 0},
      // Some room lacks its size: the total floor area unless it is below the sum.
      {100, 120, YtUtfall::Varde, 28},
      {100, 100, YtUtfall::Varde, 34},
      {100, 80, YtUtfall::Saknas, 0},
      {0, 0, YtUtfall::Behall, 0},
      {0, 50, YtUtfall::Varde, 68},
      {-20, 0, YtUtfall::Saknas, 0},
      {-20, -10, YtUtfall::Saknas, 0},
  };
  for (const Fall& f : fall) {
    const calc::EnergiPerYta e = calc::ArsEnergiPerYta(3381, f.summaYtor, f.totalYta);
    EXPECT_EQ(e.utfall, f.utfall) << f.summaYtor << " m², total " << f.totalYta.value_or(-1);
    if (f.utfall == YtUtfall::Varde) {
      EXPECT_EQ(e.kWhPerM2, f.kWhPerM2) << f.summaYtor;
    }
  }
  // Half to even: 3381 / 2 = 1690.5.
  EXPECT_EQ(calc::ArsEnergiPerYta(3381, 2, std::nullopt).kWhPerM2, 1690);
}

}  // namespace
