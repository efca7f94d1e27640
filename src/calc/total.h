// A room's total design heat loss.
#pragma once

#include <cstdint>

#include "calc/infiltration.h"

namespace calc {

// `TotalEffekt` in W from the whole-number texts of `TilluftsEffekt`, `Transmission` and
// `InfiltrationEffekt` (each "0" when empty, converted as integers). Method 0 leaves
// infiltration out whatever its field holds.
std::int64_t TotalEffekt(InfiltrationsMetod metod, std::int32_t tilluftsEffekt,
                         std::int32_t transmission, std::int32_t infiltrationEffekt);

}  // namespace calc
