// Number texts: conversion under a decimal separator, formatting, and the rounding rule.
// Calculations run in 80-bit long double; a result that is not finite raises FloatError.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

using Extended = long double;

// Whole-number text: optional blanks before, an optional sign, digits; 32-bit range.
// Anything else raises ConvertError "'<text>' är inte ett giltigt heltal".
std::int32_t StrToInt(const std::string& text);

// Decimal text with `separator` as the only accepted decimal separator, optional sign and
// exponent, blanks around allowed. Anything else raises ConvertError
// "'<text>' är inte ett giltigt decimaltal".
Extended StrToFloat(const std::string& text, char separator);

// Whole number as plain digits with an optional minus sign.
std::string IntToStr(std::int64_t value);

// General format with up to 15 significant digits and `separator` as decimal separator
// (no exponent for ordinary magnitudes, trailing zeros dropped); 15 or more whole digits, or
// a magnitude below 0.00001, take the exponent form "1,5E-6".
std::string FloatToStr(Extended value, char separator);

// Nearest integer, a half to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// A value outside the 64-bit range raises FloatError.
std::int64_t Round(Extended value);

// Truncation toward zero; used only where a value is cut on purpose (the major version).
std::int64_t Trunc(Extended value);

// Raises FloatError unless `value` is finite; returns it otherwise.
Extended Checked(Extended value);

// a / b, raising FloatError on a zero divisor or a non-finite result.
Extended Divide(Extended a, Extended b);

}  // namespace plat
