// The radiator output factor: how much a radiator's output at 80/60/20 exceeds its output at
// another set of flow, return and room temperatures. An output moves from set A to set B as
// output × factor(A) / factor(B), with the radiator's own exponent for both.
#pragma once

namespace calc {

// 49.33 over the logarithmic mean temperature difference of the set, to the power `Nfaktor`.
// Intermediates are 80-bit; the logarithm term and the factor are rounded to 32-bit floats,
// as they are stored. A set that gives no factor (a flow equal to the return, a room at or
// above either of them, an overflow) raises plat::FloatError.
float NyEffektKalkyl(int TilloppsTemp, int ReturTemp, int RumsTemp, float Nfaktor);

}  // namespace calc
