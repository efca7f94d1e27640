// 32-bit float storage of extended intermediates. Running sums of the heat-loss routines are
// 32-bit floats, so each addition is rounded once to float; this is observable in the whole
// numbers shown, so it is kept exactly.
#pragma once

#include "platform/numbers.h"

namespace calc {

// The float nearest to `value`. Raises plat::FloatError when `value` is not finite or lies
// beyond the float range, as storing an overflowing value in a 32-bit variable does.
float ToSingle(plat::Extended value);

// One step of a 32-bit running sum: the float nearest to sum + term, formed in extended.
float AddToSingle(float sum, plat::Extended term);

}  // namespace calc
