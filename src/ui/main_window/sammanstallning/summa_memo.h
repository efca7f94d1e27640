// The building totals of the result view, as its three memo lines: the total power, and the
// power per square metre on the summed floor area of the rooms or on the total floor area
// given on the general page, with a note on which.
#pragma once

#include <cstdint>
#include <string>

namespace summa_memo {

// "Total effekt = " in W below 10 000 W, in kW up to 1 000 000 W, above that in MW.
std::string TotalEffekt(std::int64_t watt);

struct PerYta {
  std::string rad1;
  std::string rad2;
};

// `totalYta` is the whole number of the general page's field, shown as `totalYtaText`;
// `summaYtor` and `saknasYtor` as the result view left them. No area gives 0 W/m².
PerYta EffektPerYta(std::int64_t watt, std::int64_t summaYtor, bool saknasYtor,
                    std::int32_t totalYta, const std::string& totalYtaText);

}  // namespace summa_memo
