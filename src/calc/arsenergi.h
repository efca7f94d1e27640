// The annual heating energy: a year-duration curve of the outdoor temperature built from the
// annual mean, the degree hours it gives per room temperature while heating runs, and the
// energy of a design power over those degree hours.
//
// The curve's parts and the degree-hour sum are 32-bit floats, each rounded once to float
// where it is stored; the figures of a year depend on that rounding, so it is kept exactly.
// Everything between is extended precision. Invalid operations and overflows raise
// plat::FloatError.
#pragma once

#include <cstdint>
#include <optional>

namespace calc {

// The outdoor temperature at hour `h` (0 to 8760) of the year-duration curve for the annual
// mean temperature `Tm`, rising from the coldest hours near 0 to the warmest near 8760:
// (A − B) + C with
//   A = Tm + 0.001 × (3.9 − 0.086 × Tm) × (h − 4380), and 0 at h = 0,
//   B = (1550 / (700 + h))³,
//   C = 1.5 × cos((900 − h) / 585) × ((Tm / 8 × 1200) / (500 + h))²,
// A, B, C and the result each rounded to float.
float UteTemperatur(float h, int Tm);

// The degree hours (°C·h) of a year at room temperature `Ti`, counted only while the heating
// runs (outdoor temperature at most `heatTo`): over the steps of 87.6 h from the value at
// h = 0, a step whose end lies at or below both `Ti` and `heatTo` adds (Ti − mean of its two
// end temperatures) × 87.6 to a float sum. The hour advances as a float too, which visits the
// 99 step ends 87.6 to 8672.4: the last 87.6 hours of the year are not counted. The rounded sum.
std::int64_t GradTimmar(int Ti, int Tm, int heatTo);

// kWh of a year for one room temperature: R(G × (P / (Ti − DUT)) / 1000), the design power
// `effekt` P (W at the design outdoor temperature `dut`) divided by its temperature difference
// first. A room temperature equal to DUT raises plat::FloatError.
std::int64_t ArsEnergi(std::int64_t gradTimmar, std::int64_t effekt, int Ti, int dut);

// What the energy per floor area shows.
enum class YtUtfall {
  Behall,  // the line keeps what it showed
  Saknas,  // no area to divide by: "##"
  Varde,   // kWhPerM2
};
struct EnergiPerYta {
  YtUtfall utfall;
  std::int64_t kWhPerM2 = 0;
};

// The energy per floor area, R(energi / area). `summaYtor` is the floor area summed over the
// rooms; `totalYta`, the building's total floor area, is given only when some room lacks its
// size, and is then the area unless it is smaller than the sum (the sum is then the better
// figure, and neither is shown). When neither area is known the line is kept. An area of 0 or
// less is none: it is never divided by.
EnergiPerYta ArsEnergiPerYta(std::int64_t energi, std::int64_t summaYtor,
                             std::optional<std::int64_t> totalYta);

}  // namespace calc
