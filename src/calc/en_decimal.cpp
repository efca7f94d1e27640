/*
 * Rounds on the magnitudes and adds the sign afterwards; the margin scales its difference by 100
 * in 64 bits before dividing.
 */
#include "calc/en_decimal.h"

#include <cstdlib>

namespace calc {

std::string EnDecimal(std::int64_t taljare, std::int64_t namnare) {
  if (namnare == 0) return "0.0";
  const bool negativ = (taljare < 0) != (namnare < 0);
  // Magnitudes in unsigned 128 bits: taljare × 10 of any 64-bit sum fits.
  const unsigned __int128 t = static_cast<unsigned __int128>(
      taljare < 0 ? -static_cast<__int128>(taljare) : static_cast<__int128>(taljare));
  const unsigned __int128 n = static_cast<unsigned __int128>(
      namnare < 0 ? -static_cast<__int128>(namnare) : static_cast<__int128>(namnare));
  // Adding half the denominator rounds half away from zero: 7/2 gives (70 + 1) / 2 = 35, "3.5";
  // −1/30 gives (10 + 15) / 30 = 0, "0.0" without sign.
  const unsigned __int128 tiondelar = (t * 10 + n / 2) / n;
  const std::string hela = std::to_string(static_cast<std::uint64_t>(tiondelar / 10));
  const std::string decimal = std::to_string(static_cast<unsigned>(tiondelar % 10));
  return (negativ && tiondelar != 0 ? "-" : "") + hela + "." + decimal;
}

std::string DimensioneringsMarginal(std::int64_t radiatorSumma, std::int64_t behov) {
  if (radiatorSumma == 0 || behov == 0) return "0.0";
  // Example: 110 against 100 gives 1000 / 100, "10.0".
  return EnDecimal((radiatorSumma - behov) * 100, behov);
}

}  // namespace calc
