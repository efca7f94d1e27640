// Supply-air heat loss of a room.
#pragma once

#include <cstdint>

#include "platform/numbers.h"

namespace calc {

// Supply-air power in W: R(flow × 1.2 × (room temperature − supply-air temperature)); supply
// air warmer than the room gives a negative power.
// Room page: `flow` (`Flow`) and `tilluftsTemp` (`TilluftsTempRum`) converted as integers;
// `rumsTemp` is the surface grid's row 2 inside temperature as integer (after the first building
// part's inside temperature has been copied into an empty cell), else `RumsTempSpinEdit`'s value.
// Stored rooms: the record's texts converted as decimals, the room temperature being the first
// `TempInne` entry.
std::int64_t TilluftsEffekt(plat::Extended flow, plat::Extended rumsTemp,
                            plat::Extended tilluftsTemp);

}  // namespace calc
