// The grid's fixed rows, painted by the horizontal header so that they stay at the top while
// the rows scroll. Dragging a column's edge resizes it (when the grid allows); a press
// anywhere is the grid's mouse-down.
#pragma once

#include <QHeaderView>

namespace plat::qt {

class GridView;

class GridHeading : public QHeaderView {
 public:
  explicit GridHeading(GridView& view);
  QSize sizeHint() const override;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  GridView& view_;
};

}  // namespace plat::qt
