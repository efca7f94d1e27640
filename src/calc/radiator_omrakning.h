// Moving a radiator's maximum output from one set of temperatures to another: output ×
// factor of the old set / factor of the new set, the product in 80 bits. The passes that keep
// the stored outputs in step each round that product in their own order, and the whole number
// shown can differ between them by one, so each order is a function of its own.
#pragma once

#include <cstdint>

#include "platform/numbers.h"

namespace calc {

// `effekt` × `gammalFaktor` / `nyFaktor` in extended; a zero new factor or a result that is
// not finite raises plat::FloatError.
plat::Extended Omrakna(plat::Extended effekt, float gammalFaktor, float nyFaktor);

// A re-rated maximum output as the room record stores it: the unrounded value as a 32-bit
// float and the whole number of its text.
struct MaxEffekt {
  float exakt;
  std::int64_t heltal;
};

// After a change of the system temperatures: the whole number from the extended product, the
// float stored beside it from the same product.
MaxEffekt OmraknaSystemTemp(float exakt, float gammalFaktor, float nyFaktor);

// After a room's temperature changed with the general changes: the float is stored first and
// the whole number is that stored float rounded.
MaxEffekt OmraknaRumsTemp(float exakt, float gammalFaktor, float nyFaktor);

}  // namespace calc
