// The hidden working grid `StringGrid7` of the "Sammanställning" page: one row per room
// temperature, with the rooms' summed design power and the degree hours of a year.
#pragma once

namespace temp_grid {

enum Kolumn : int { kRumsTemp, kEffekt, kGradTimmar, kKolumner };

inline constexpr int kForstaRad = 0;  // no headings
inline constexpr int kRaderVidStart = 2;

}  // namespace temp_grid
