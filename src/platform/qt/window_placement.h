// Where a window first opens so that it leaves a control of another window free: the radiator
// list opens beside the room's radiator grid it is dragged to, not over it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace plat::qt {

// The top-left corner for a window of outer size `size` on `screen` (its free area) that
// leaves `keep` free: above `keep`, below it, right of it or left of it, the first of these
// that fits once moved onto the screen; above, moved onto the screen, when none does.
QPoint PlaceClearOf(const QRect& keep, QSize size, const QRect& screen);

}  // namespace plat::qt
