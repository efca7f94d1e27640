/*
 * Narrows extended values to float and makes any non-finite result an error instead of letting it
 * travel on.
 */
#include "calc/single.h"

#include <cmath>

#include "platform/errors.h"

namespace calc {

float ToSingle(plat::Extended value) {
  const float single = static_cast<float>(plat::Checked(value));
  // An extended value that overflows the float range becomes infinite here, which raises.
  if (!std::isfinite(single)) {
    throw plat::FloatError();
  }
  return single;
}

float AddToSingle(float sum, plat::Extended term) {
  return ToSingle(static_cast<plat::Extended>(sum) + term);
}

}  // namespace calc
