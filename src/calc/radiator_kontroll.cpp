/*
 * Compares the radiator sum against the need lowered by the allowed under-sizing.
 */
#include "calc/radiator_kontroll.h"

#include "platform/numbers.h"

namespace calc {

bool RadiatorSummaForLiten(std::int64_t summa, std::int64_t behov, int maxUnderDim) {
  if (summa <= 0) return false;
  // Example: need 1000 and under-sizing 10 give 900, so a sum of 899 is too small and 900 is not.
  const plat::Extended grans =
      static_cast<plat::Extended>(behov) * static_cast<plat::Extended>(100 - maxUnderDim) / 100;
  return static_cast<plat::Extended>(summa) < grans;
}

}  // namespace calc
