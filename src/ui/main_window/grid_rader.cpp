/*
 * Moves grid rows by copying every cell of a row, column by column. An insert grows the grid first
 * and copies from the bottom up, so no row is overwritten before it has moved. A delete copies
 * upward, then drops the last row.
 */
#include "ui/main_window/grid_rader.h"

#include "ui/main_window/falt_hjalp.h"

namespace gridrader {

namespace {
void Kopiera(plat::StringGrid& grid, int from, int to) {
  for (int col = 0; col < grid.ColCount(); ++col) grid.SetCell(col, to, grid.Cell(col, from));
}
}  // namespace

void InfogaEfter(plat::StringGrid& grid, int row) {
  const int oldLast = grid.RowCount() - 1;
  grid.SetRowCount(grid.RowCount() + 1);
  for (int r = oldLast; r > row; --r) Kopiera(grid, r, r + 1);
  falt::TomRad(grid, row + 1);
}

void Radera(plat::StringGrid& grid, int row) {
  const int last = grid.RowCount() - 1;
  for (int r = row; r < last; ++r) Kopiera(grid, r + 1, r);
  grid.SetRowCount(last);
}

}  // namespace gridrader
