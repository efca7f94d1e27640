// Where a window first opens beside a control it must leave free, on screens of every shape.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/qt/window_placement.h"

namespace {

// Formats a point as x,y, the form gtest's PrintTo printer hook takes, so a failed comparison
// shows both coordinates.
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << p.x() << ',' << p.y(); }

TEST(WindowPlacement, AboveBelowRightOrLeftOfTheControlWhicheverFirstFitsOnTheScreen) {
  const QRect screen(0, 0, 1000, 800);
  // Each case gives the control rect to keep free, the window's size and the expected top-left
  // corner; `where` names the case in a failure message.
  struct Case {
    const char* where;
    QRect keep;
    QSize size;
    QPoint at;
  };
  // Rects are x, y, width, height on a 1000 by 800 screen. In the first case the control's top is
  // 500, so a 300-high window above it starts at y 200. In the second, x 900 plus width 300 passes
  // 1000, so x moves in to 700. In the last, nothing fits and above gives y -200, which is clamped
  // to 0.
  const Case cases[] = {
      {"above", {100, 500, 300, 100}, {200, 300}, {100, 200}},
      {"above, moved in from the screen's right edge",
       {900, 500, 100, 100},
       {300, 300},
       {700, 200}},
      {"below, no room above", {100, 50, 300, 100}, {200, 300}, {100, 150}},
      {"right, no room above or below", {300, 100, 200, 600}, {300, 300}, {500, 100}},
      {"left, no room elsewhere", {650, 100, 200, 600}, {300, 300}, {350, 100}},
      {"above at the top, nowhere fits", {0, 100, 1000, 700}, {300, 300}, {0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plat::qt::PlaceClearOf(c.keep, c.size, screen), c.at) << c.where;
}

}  // namespace
