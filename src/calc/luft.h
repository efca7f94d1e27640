// Heat carried by an air flow: the common form of the supply-air and infiltration powers.
#pragma once

#include <cstdint>

#include "platform/numbers.h"

namespace calc {

// R(flow × 1.2 × (tempInne − tempLuft)) in W, for a flow in l/s: 1.2 is air's heat capacity per
// litre (kJ/m³K), taken as the nearest 80-bit value, and the product is formed in extended
// precision, so a decimal flow can land just above a half (1.75 l/s over 5 K gives 11).
std::int64_t LuftEffekt(plat::Extended flow, plat::Extended tempInne, plat::Extended tempLuft);

}  // namespace calc
