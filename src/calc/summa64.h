// Watts and square metres summed over a whole building: such sums can pass 32 bits, and one
// that would leave 64 bits is an overflow like in any other calculation (plat::FloatError),
// never a wrapped total.
#pragma once

#include <cstdint>

#include "platform/errors.h"

namespace calc {

inline std::int64_t Plus(std::int64_t a, std::int64_t b) {
  std::int64_t summa = 0;
  if (__builtin_add_overflow(a, b, &summa)) throw plat::FloatError();
  return summa;
}

inline std::int64_t Ganger(std::int64_t a, std::int64_t b) {
  std::int64_t produkt = 0;
  if (__builtin_mul_overflow(a, b, &produkt)) throw plat::FloatError();
  return produkt;
}

}  // namespace calc
