// The general-changes grid `StringGrid9`: each building part's present values beside the new
// values the user types, one building part a data row.
#pragma once

#include "ui/main_window/grids/byggdel_grid.h"

namespace andring_grid {

// Each building-part column as a pair: the present value, then the new one.
enum Kolumn : int {
  kBefNamn,
  kNyNamn,
  kBefUVarde,
  kNyUVarde,
  kBefBredd,
  kNyBredd,
  kBefHojd,
  kNyHojd,
  kBefTempInne,
  kNyTempInne,
  kBefTempUte,
  kNyTempUte,
  kBefPaslag,
  kNyPaslag,
  kKolumner,
};

// The columns of building-part grid column `col`.
constexpr int Bef(int col) { return 2 * col; }
constexpr int Ny(int col) { return 2 * col + 1; }

inline constexpr int kForstaRad = 3;              // below the three heading rows
inline constexpr int kTomRader = kForstaRad + 1;  // the headings and one empty row
inline constexpr int kRaderVidStart = 5;

// The row of the part in building-part grid row `row`.
constexpr int Rad(int row) { return row - byggdel_grid::kForstaRad + kForstaRad; }

}  // namespace andring_grid
