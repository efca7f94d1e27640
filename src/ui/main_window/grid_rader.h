// Inserting and removing whole rows of the editable grids, every column moving with its row.
#pragma once

#include "platform/string_grid.h"

namespace gridrader {

// The grid grows by one row; the rows after `row` move down and the row after `row` is empty.
void InfogaEfter(plat::StringGrid& grid, int row);

// The rows after `row` move up over it and the grid loses its last row.
void Radera(plat::StringGrid& grid, int row);

}  // namespace gridrader
