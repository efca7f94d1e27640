/*
 * Samples the outdoor temperature curve at the hour steps and sums degree hours over it. It then
 * turns those degree hours and a design power into annual kWh, and that energy into kWh per floor
 * area.
 */
#include "calc/arsenergi.h"

#include <cmath>

#include "calc/single.h"
#include "platform/numbers.h"

namespace calc {

namespace {

using plat::Extended;

// 8760 / 100 hours, an extended constant.
constexpr Extended kSteg = 87.6L;
// The float hour is compared against this, so the loop's last step end is the one below 8760.
constexpr float kAretsTimmar = 8760.0f;

}  // namespace

float UteTemperatur(float h, int Tm) {
  const Extended t = h;
  const Extended medel = Tm;
  const float a = h == 0 ? 0.0f : ToSingle(medel + 0.001L * (3.9L - 0.086L * medel) * (t - 4380));
  // The cube of 1550 / (700 + t) is formed through the logarithm.
  const float b = ToSingle(std::exp(3 * std::log(plat::Divide(1550, 700 + t))));
  const Extended kvot = plat::Divide(medel / 8 * 1200, 500 + t);
  const float c = ToSingle(1.5L * std::cos((900 - t) / 585) * (kvot * kvot));
  return ToSingle((static_cast<Extended>(a) - b) + c);
}

std::int64_t GradTimmar(int Ti, int Tm, int heatTo) {
  const Extended rum = Ti;
  float g = 0.0f;
  float t = 0.0f;
  // `fore` holds the previous step end, so each step averages its two ends.
  float fore = UteTemperatur(0.0f, Tm);
  t = AddToSingle(t, kSteg);
  do {
    const float nu = UteTemperatur(t, Tm);
    // Only the step's end is tested, so a step whose start lies above `Ti` still counts.
    if (rum >= nu && static_cast<Extended>(heatTo) >= nu)
      g = AddToSingle(g, (rum - (static_cast<Extended>(fore) + nu) / 2) * kSteg);
    fore = nu;
    t = AddToSingle(t, kSteg);
  } while (t < kAretsTimmar);
  return plat::Round(g);
}

std::int64_t ArsEnergi(std::int64_t gradTimmar, std::int64_t effekt, int Ti, int dut) {
  const Extended perGrad = plat::Divide(static_cast<Extended>(effekt),
                                        static_cast<Extended>(static_cast<std::int64_t>(Ti) - dut));
  return plat::Round(plat::Checked(static_cast<Extended>(gradTimmar) * perGrad / 1000));
}

EnergiPerYta ArsEnergiPerYta(std::int64_t energi, std::int64_t summaYtor,
                             std::optional<std::int64_t> totalYta) {
  std::int64_t yta = summaYtor;
  if (totalYta) {
    // Example: energy 12000, sum 100 and total 120 give area 120 and 100 kWh/m²; a total of 80
    // gives Saknas.
    if (*totalYta == 0 && summaYtor == 0) return {YtUtfall::Behall};
    if (*totalYta < summaYtor) return {YtUtfall::Saknas};
    yta = *totalYta;
  }
  if (yta <= 0) return {YtUtfall::Saknas};
  return {YtUtfall::Varde, plat::Round(static_cast<Extended>(energi) / static_cast<Extended>(yta))};
}

}  // namespace calc
