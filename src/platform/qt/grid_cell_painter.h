// Paints one grid cell as the original grid did: the grid's own drawing (fixed cells grey and
// raised; while the grid has the focus, the selection highlighted and the current cell
// framed), then what the model's draw handler asked for (fill, font colour, bold).
#pragma once

#include <QFont>
#include <QPalette>
#include <QRect>

class QPainter;

namespace plat {
class StringGrid;
}

namespace plat::qt {

// `rect` is the cell without its grid line; `focused` says whether the grid has the focus.
void PaintGridCell(QPainter& painter, const QRect& rect, const StringGrid& grid, int col, int row,
                   bool focused, const QFont& font, const QPalette& palette);

}  // namespace plat::qt
