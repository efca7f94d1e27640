// A picture on a window is drawn straight onto it, pixel for pixel as the picture itself: the
// splash filling its window, the icon centred at its own size.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "platform/application.h"
#include "platform/qt/binding.h"
#include "platform/qt/pictures.h"
#include "platform_qt/qt_test_support.h"
#include "ui/om/splash_form.h"

namespace {

QImage Opaque(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

TEST(PictureWidgetTest, TheSplashWindowShowsTheSplashPictureFillingIt) {
  plat::Application app(TheUi().Backend());
  TSplashForm splash(app);
  splash.Show();
  splash.Update();
  QWidget* picture = plat::qt::WidgetOf(splash.Image1);
  ASSERT_NE(picture, nullptr);
  ASSERT_FALSE(picture->size().isEmpty());
  EXPECT_EQ(picture->size(), picture->window()->size());
  EXPECT_EQ(Opaque(picture->grab().toImage()),
            Opaque(plat::qt::Picture("splash", picture->size()).toImage()));
  splash.Hide();
}

using PictureOnFormTest = QtFormTest;

TEST_F(PictureOnFormTest, ALogoThatDoesNotStretchShowsTheIconCentredAtItsOwnSize) {
  QWidget* logo = Widget<QWidget>(form.logo);
  ASSERT_NE(logo, nullptr);
  logo->resize(70, 60);
  QImage expected(logo->size(), QImage::Format_RGB32);
  expected.fill(logo->palette().window().color());
  {
    QPainter p(&expected);
    const QSize own = plat::qt::PictureSize("icon");
    p.drawPixmap((logo->width() - own.width()) / 2, (logo->height() - own.height()) / 2,
                 plat::qt::Picture("icon", own));
  }
  EXPECT_EQ(Opaque(logo->grab().toImage()), expected);
}

}  // namespace
