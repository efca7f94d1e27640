/*
 * The old factor multiplies the output before the new factor divides it. The two rounding orders
 * share that product and differ only in what is rounded.
 */
#include "calc/radiator_omrakning.h"

#include "calc/single.h"

namespace calc {

plat::Extended Omrakna(plat::Extended effekt, float gammalFaktor, float nyFaktor) {
  // The product is checked before the division.
  return plat::Divide(plat::Checked(effekt) * gammalFaktor, nyFaktor);
}

MaxEffekt OmraknaSystemTemp(float exakt, float gammalFaktor, float nyFaktor) {
  const plat::Extended effekt = Omrakna(exakt, gammalFaktor, nyFaktor);
  return {ToSingle(effekt), plat::Round(effekt)};
}

MaxEffekt OmraknaRumsTemp(float exakt, float gammalFaktor, float nyFaktor) {
  // The whole number comes from the stored float, not from the extended product, so it can differ
  // by one from OmraknaSystemTemp.
  const float lagrad = ToSingle(Omrakna(exakt, gammalFaktor, nyFaktor));
  return {lagrad, plat::Round(lagrad)};
}

}  // namespace calc
