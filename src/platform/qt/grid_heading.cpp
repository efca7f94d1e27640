#include "platform/qt/grid_heading.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "platform/qt/grid_cell_painter.h"
#include "platform/qt/grid_view.h"
#include "platform/string_grid.h"

namespace plat::qt {

GridHeading::GridHeading(GridView& view) : QHeaderView(Qt::Horizontal, &view), view_(view) {
  setSectionsClickable(false);
  setHighlightSections(false);
  setSectionsMovable(false);
  setStretchLastSection(false);
  setMinimumSectionSize(0);
}

// As wide as its columns. The base class measures the model's heading texts, which this
// heading never shows, with a text layout per column at every layout of the view.
QSize GridHeading::sizeHint() const { return {length(), view_.HeadingHeight()}; }

void GridHeading::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  const StringGrid* grid = view_.Grid();
  if (!grid) return;
  if (grid->ColWidth(logicalIndex) <= 0) {
    // A hidden column keeps its grid line's pixels for the mouse mapping, but shows only
    // what lies beyond the columns.
    QStyleOption empty;
    empty.initFrom(this);
    empty.rect = rect;
    style()->drawControl(QStyle::CE_HeaderEmptyArea, &empty, painter, this);
    return;
  }
  const int line = view_.LineWidth();
  const int rowHeight = grid->defaultRowHeight;
  const QColor lineColor = palette().color(QPalette::Dark);
  for (int row = 0; row < grid->FixedRows(); ++row) {
    const QRect cell(rect.x(), row * (rowHeight + line), rect.width() - line, rowHeight);
    PaintGridCell(*painter, cell, *grid, logicalIndex, row, view_.HasFocus(), view_.font(),
                  palette());
    if (line > 0) {
      painter->fillRect(QRect(cell.right() + 1, cell.top(), line, rowHeight + line), lineColor);
      painter->fillRect(QRect(cell.left(), cell.bottom() + 1, cell.width(), line), lineColor);
    }
  }
}

void GridHeading::mouseMoveEvent(QMouseEvent* event) {
  QHeaderView::mouseMoveEvent(event);
  view_.UserMouseMoved(event);
}

void GridHeading::mouseReleaseEvent(QMouseEvent* event) {
  QHeaderView::mouseReleaseEvent(event);
  view_.UserMouseReleased();
}

void GridHeading::mousePressEvent(QMouseEvent* event) {
  if (!view_.hasFocus()) view_.setFocus(Qt::MouseFocusReason);
  QHeaderView::mousePressEvent(event);
  view_.UserMouseDown(event->button(), this, event->position().toPoint());
}

}  // namespace plat::qt
