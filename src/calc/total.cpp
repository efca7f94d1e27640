/*
 * Adds the three whole-number powers in 64 bits, with infiltration counted only under methods 1
 * and 2.
 */
#include "calc/total.h"

namespace calc {

std::int64_t TotalEffekt(InfiltrationsMetod metod, std::int32_t tilluftsEffekt,
                         std::int32_t transmission, std::int32_t infiltrationEffekt) {
  // Widened before adding, so three 32-bit values cannot overflow.
  std::int64_t total = static_cast<std::int64_t>(tilluftsEffekt) + transmission;
  if (metod != InfiltrationsMetod::Ingen) {
    total += infiltrationEffekt;
  }
  return total;
}

}  // namespace calc
