// Figures shown with one decimal (building totals in kW or MW, a dimensioning margin in per
// cent). They are worked from the integers, so no float rounding moves a tenth, and always
// carry a point, whatever the locale, because the printed reports and the summary show them
// side by side with texts typed in any locale.
#pragma once

#include <cstdint>
#include <string>

namespace calc {

// taljare / namnare with one decimal, rounded half away from zero ("10.0", "-3.4", "0.0").
// A zero denominator gives "0.0"; a value that rounds to zero tenths never shows a sign.
std::string EnDecimal(std::int64_t taljare, std::int64_t namnare);

// The share by which `radiatorSumma` exceeds `behov`, in per cent with one decimal; "0.0"
// when either is 0 (a room without radiators or without a heat loss has no margin).
std::string DimensioneringsMarginal(std::int64_t radiatorSumma, std::int64_t behov);

}  // namespace calc
