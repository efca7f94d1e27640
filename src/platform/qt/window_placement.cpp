#include "platform/qt/window_placement.h"

#include <algorithm>

namespace plat::qt {

namespace {

// Moves `r` onto `screen` as far as it goes; the top-left stays on screen when it is larger.
QRect OntoScreen(QRect r, const QRect& screen) {
  r.moveLeft(std::max(std::min(r.left(), screen.right() + 1 - r.width()), screen.left()));
  r.moveTop(std::max(std::min(r.top(), screen.bottom() + 1 - r.height()), screen.top()));
  return r;
}

}  // namespace

QPoint PlaceClearOf(const QRect& keep, QSize size, const QRect& screen) {
  const QRect candidates[] = {
      {QPoint(keep.left(), keep.top() - size.height()), size},
      {QPoint(keep.left(), keep.bottom() + 1), size},
      {QPoint(keep.right() + 1, keep.top()), size},
      {QPoint(keep.left() - size.width(), keep.top()), size},
  };
  for (const QRect& c : candidates) {
    const QRect placed = OntoScreen(c, screen);
    if (screen.contains(placed) && !placed.intersects(keep)) return placed.topLeft();
  }
  return OntoScreen(candidates[0], screen).topLeft();
}

}  // namespace plat::qt
