/*
 * Paints one cell in layers. First comes the background: the button colour for fixed rows, the
 * grid's colour otherwise, or the highlight colour for a selected cell while focused. Fixed cells
 * get a light top and left edge unless classicDrawing is set. Then come the draw handler's fill,
 * font colour and bold, the text, and a dotted frame on the focused current cell when no editor is
 * open.
 */
#include "platform/qt/grid_cell_painter.h"

#include <QPainter>

#include "platform/qt/qt_convert.h"
#include "platform/string_grid.h"

namespace plat::qt {

void PaintGridCell(QPainter& painter, const QRect& rect, const StringGrid& grid, int col, int row,
                   bool focused, const QFont& font, const QPalette& palette) {
  // Only rows make a cell fixed; every column is treated alike.
  const bool fixed = row < grid.FixedRows();
  const GridRect sel = grid.Selection();
  // For example, a selection with left 1, right 3, top 2 and bottom 4 covers cell (2, 3). A cell
  // in a fixed row is never selected.
  const bool selected =
      !fixed && col >= sel.left && col <= sel.right && row >= sel.top && row <= sel.bottom;
  const bool current = !fixed && col == grid.Col() && row == grid.Row();
  // Only a grid with the focus shows its selection; its current cell is framed instead.
  const bool highlight = focused && selected && !current;

  QColor back = fixed ? palette.color(QPalette::Button) : ToQColor(grid.BackColor(), palette);
  QColor text = ToQColor(grid.FontColor(), palette);
  if (highlight) {
    back = palette.color(QPalette::Highlight);
    text = palette.color(QPalette::HighlightedText);
  }
  // Save and restore keep the clip, pen and font from reaching the next cell painted with the same
  // painter.
  painter.save();
  painter.setClipRect(rect);
  painter.fillRect(rect, back);
  if (fixed && !grid.options.classicDrawing) {
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
  }

  const CellPaint paint = grid.Paint(col, row);
  // The handler's fill goes over the highlight, so its colour wins over the selection.
  if (paint.fill) painter.fillRect(rect, ToQColor(paint.background, palette));
  if (paint.setFontColor) text = ToQColor(paint.fontColor, palette);
  QFont f = font;
  f.setBold(grid.FontBold() || paint.bold);
  painter.setFont(f);
  painter.setPen(text);
  // An inset of -1 means left-aligned text inside a 2-pixel left and 1-pixel right margin. An
  // inset of 4 right-aligns the text 4 pixels short of the right edge.
  const bool right = paint.rightInset > -1;
  painter.drawText(rect.adjusted(2, 0, right ? -paint.rightInset : -1, 0),
                   (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine,
                   ToQ(grid.Cell(col, row)));
  if (current && focused && !grid.EditorMode()) {
    QPen dots(palette.color(QPalette::Text), 1, Qt::DotLine);
    painter.setPen(dots);
    painter.setBrush(Qt::NoBrush);
    // A 1-pixel pen draws one pixel past the rectangle's width and height, so the frame is shrunk
    // by one to stay inside the cell.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
  }
  painter.restore();
}

}  // namespace plat::qt
