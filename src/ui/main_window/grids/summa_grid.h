// The summary grid `StringGrid2` of the "Sammanställning" page: its columns depend on the view
// chosen, its heading rows do not.
#pragma once

namespace summa_grid {

inline constexpr int kForstaRad = 2;  // below the two heading rows
inline constexpr int kRaderVidStart = 5;

}  // namespace summa_grid
