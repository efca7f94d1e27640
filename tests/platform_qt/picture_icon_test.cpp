#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "platform/qt/pictures.h"

namespace {

TEST(PictureIconTest, IsDrawnAtTheSizeAskedForAndOffersTheSizesOfTitleAndTaskBars) {
  const QIcon icon = plat::qt::PictureIcon("icon");
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
  for (const int side : {16, 32, 64}) {
    const QImage drawn = icon.pixmap(QSize(side, side)).toImage();
    EXPECT_EQ(drawn.size(), QSize(side, side));
    // The same picture as the one the about box shows at that size, not a scaled copy.
    EXPECT_EQ(drawn, plat::qt::Picture("icon", QSize(side, side)).toImage()) << side;
  }
}

}  // namespace
