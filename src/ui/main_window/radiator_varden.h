// The numbers of a stored or shown radiator that every re-rating reads the same way: its
// exponent, the output it re-rates from, and the whole number it writes back into a field
// of fixed room.
#pragma once

#include <cstdint>
#include <string>

#include "platform/numbers.h"

class TForm1;

namespace radiator_varden {

// The exponent text through DecimalFormat, as a 32-bit float.
float Exponent(const TForm1& form, const std::string& text);

// The unrounded maximum output; a radiator stored with a maximum output but no unrounded
// value (0) re-rates from the maximum output's whole number instead of from nothing.
plat::Extended Exakt(plat::Extended exakt, const std::string& maxEffekt);

// The whole number as the text of an output field, which holds 5 characters. A number that
// does not fit raises plat::ConvertError: cut, it would be ten times too small.
std::string EffektText(std::int64_t effekt);

}  // namespace radiator_varden
