// The column table, in millimetres, of the building-part report; the material-amount report
// prints on the same columns.
#pragma once

#include <array>

namespace reports {

inline constexpr std::array<float, 12> kByggdelKolumnerMm = {17,  40,  50,  70,  90,  110,
                                                             130, 150, 113, 139, 164, 182};

}  // namespace reports
