#include "calc/ny_effekt_kalkyl.h"

#include <cmath>
#include <cstdint>

#include "calc/single.h"
#include "platform/errors.h"
#include "platform/numbers.h"

namespace calc {

namespace {
// The logarithm of a value that has none is an invalid operation, not a NaN to carry on with.
plat::Extended Ln(plat::Extended value) {
  if (!(value > 0)) throw plat::FloatError();
  return std::log(value);
}
}  // namespace

float NyEffektKalkyl(int TilloppsTemp, int ReturTemp, int RumsTemp, float Nfaktor) {
  const auto tillopp = static_cast<std::int64_t>(TilloppsTemp);
  const auto retur = static_cast<std::int64_t>(ReturTemp);
  const auto rum = static_cast<std::int64_t>(RumsTemp);
  const plat::Extended a = plat::Divide(static_cast<plat::Extended>(tillopp - rum),
                                        static_cast<plat::Extended>(retur - rum));
  const float s = ToSingle(49.33L * Ln(a));
  const plat::Extended y = plat::Divide(s, static_cast<plat::Extended>(tillopp - retur));
  return ToSingle(std::exp(static_cast<plat::Extended>(Nfaktor) * Ln(y)));
}

}  // namespace calc
