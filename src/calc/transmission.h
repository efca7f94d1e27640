// Transmission heat loss of a room's surfaces: one surface row, and the room's running sum.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/numbers.h"

namespace calc {

// One named surface row of the room's surface grid, already converted. The caller applies the
// row's defaults before converting (an empty or "0" count becomes 1, an empty surcharge 0),
// normalises width, height and U-value with DecimalFormat and converts all seven as decimals.
// A sub-surface's U-value is the stored difference from its main surface's U-value, and the
// main surface's area includes its sub-surfaces, so no area is subtracted here.
struct YtRad {
  plat::Extended antal;
  plat::Extended bredd;
  plat::Extended hojd;      // height or length, m
  plat::Extended uVarde;    // W/m²K
  plat::Extended tempInne;  // °C
  plat::Extended tempUte;   // outside-side temperature of this surface, °C
  plat::Extended paslag;    // surcharge, per cent
};

// Power of one surface row in W, in extended precision:
// count × width × height × U × (inside − outside) × (surcharge / 100 + 1).
// Raises plat::FloatError on overflow.
plat::Extended TransmissionYta(const YtRad& rad);

// Adds one row to the room's 32-bit float running sum. A caller that converts row by row (the
// surface grid, which stops at the first row that does not convert) uses this step and rounds
// the sum with plat::Round after each row.
float LaggTillTransmission(float summa, const YtRad& rad);

// The room's transmission, or a surface row's part power when given one row: R(running sum)
// over the rows in order, or no value when there is no row (no named row in the range).
// The caller turns a conversion failure into the empty result itself.
std::optional<std::int64_t> Kalkylera(std::span<const YtRad> rader);

}  // namespace calc
