// The splash's gradient covers the picture from its top row to its bottom one at any height,
// each colour growing row by row down its left edge, where no text lies: no row left out or
// drawn twice where the gradient's pieces meet.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "platform/qt/pictures.h"

namespace {

TEST(SplashPictureTest, TheGradientRunsWithoutASeamFromTopToBottomAtEveryHeight) {
  for (const int height : {1, 2, 63, 64, 65, 127, 128, 129, 240, 256, 257}) {
    SCOPED_TRACE(height);
    const QImage splash = plat::qt::Picture("splash", QSize(341, height))
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(splash.height(), height);
    for (const int x : {0, 1}) {
      for (int y = 0; y < height; ++y) {
        const QColor here = splash.pixelColor(x, y);
        ASSERT_EQ(here.alpha(), 255) << "x " << x << " row " << y;
        if (y == 0) continue;
        const QColor above = splash.pixelColor(x, y - 1);
        EXPECT_GE(here.red(), above.red()) << "x " << x << " row " << y;
        EXPECT_GE(here.green(), above.green()) << "x " << x << " row " << y;
        EXPECT_GE(here.blue(), above.blue()) << "x " << x << " row " << y;
      }
    }
  }
}

}  // namespace
