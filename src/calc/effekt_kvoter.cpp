/*
 * The first call for an exponent fills its map entry, and later calls return that entry as stored,
 * including one whose computation failed.
 */
#include "calc/effekt_kvoter.h"

#include <bit>

#include "calc/ny_effekt_kalkyl.h"
#include "calc/single.h"
#include "platform/errors.h"
#include "platform/numbers.h"

namespace calc {

const EffektKvoter::Kvot& EffektKvoter::For(float Nfaktor) {
  // Keyed on the float's bit pattern, so exponents that compare equal but differ in bits get
  // separate entries.
  const auto [plats, ny] = kvoter_.try_emplace(std::bit_cast<std::uint32_t>(Nfaktor));
  Kvot& k = plats->second;
  if (!ny) return k;
  try {
    k.franFaktor = NyEffektKalkyl(fran_.tillopp, fran_.retur, fran_.rum, Nfaktor);
    const float tillFaktor = NyEffektKalkyl(till_.tillopp, till_.retur, till_.rum, Nfaktor);
    k.kvot = ToSingle(plat::Divide(*k.franFaktor, tillFaktor));
  } catch (const plat::FloatError&) {
  }
  return k;
}

}  // namespace calc
