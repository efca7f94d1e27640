// The building-part choice `StringGrid4` of the "Indata" page: the names of the building parts,
// the drag source of the surface grid.
#pragma once

#include "ui/main_window/grids/byggdel_grid.h"

namespace byggdelsval_grid {

enum Kolumn : int { kNamn, kKolumner };

inline constexpr int kForstaRad = 0;              // no headings
inline constexpr int kTomRader = kForstaRad + 1;  // one empty row

// Row i names the part in data row i of the building-part grid, counted from its first.
constexpr int ByggdelRad(int row) { return row + byggdel_grid::kForstaRad; }

}  // namespace byggdelsval_grid
