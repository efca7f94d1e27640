// Filling and reading whole grid rows, where a cell is drawn red, and the point of a cell
// for the mouse, for the tests of the main window's grids.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/string_grid.h"

namespace grid_hjalp {

using Rad = std::vector<std::string>;

inline void Skriv(plat::StringGrid& grid, int row, const Rad& cells) {
  for (int col = 0; col < static_cast<int>(cells.size()); ++col) grid.SetCell(col, row, cells[col]);
}

inline Rad Las(const plat::StringGrid& grid, int row) {
  Rad cells;
  for (int col = 0; col < grid.ColCount(); ++col) cells.push_back(grid.Cell(col, row));
  return cells;
}

inline bool Rod(const plat::StringGrid& grid, int col, int row) {
  const plat::CellPaint paint = grid.Paint(col, row);
  return paint.fill && paint.background == plat::colors::kRed;
}

// A point inside the cell, in the grid's client coordinates.
inline std::pair<int, int> Punkt(const plat::StringGrid& grid, int col, int row) {
  int x = 0;
  for (int c = 0; c < col; ++c) x += grid.ColWidth(c) + grid.gridLineWidth;
  const int line = grid.defaultRowHeight + grid.gridLineWidth;
  const int y =
      row < grid.FixedRows() ? row * line : grid.FixedRows() * line + (row - grid.TopRow()) * line;
  return {x + 3, y + 3};
}

}  // namespace grid_hjalp
