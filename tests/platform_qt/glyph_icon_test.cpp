// A button's glyph is the style's standard icon, fetched only when first drawn: it draws, sizes
// and greys out exactly as the style's own icon does, so the button looks as before.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QToolButton>

#include "platform/qt/glyph_icon.h"
#include "platform_qt/qt_test_support.h"

namespace {

// The current style's standard icon, the reference every glyph is compared with.
QIcon StylesIcon(QStyle::StandardPixmap which) {
  return QApplication::style()->standardIcon(which);
}

// Each glyph name is paired with the standard pixmap it must equal. Each pair is compared for its
// available sizes, its actual size at four sides, and its pixels and device pixel ratio in three
// modes at ratios 1 and 2.
TEST(GlyphIconTest, DrawsAsTheStylesOwnIconAtEverySizeModeAndPixelRatio) {
  const struct {
    const char* glyph;
    QStyle::StandardPixmap standard;
  } cases[] = {
      {"open", QStyle::SP_DialogOpenButton},   {"save", QStyle::SP_DialogSaveButton},
      {"delete", QStyle::SP_TrashIcon},        {"print", QStyle::SP_FileDialogDetailedView},
      {"ok", QStyle::SP_DialogOkButton},       {"cancel", QStyle::SP_DialogCancelButton},
      {"next", QStyle::SP_ArrowRight},         {"close", QStyle::SP_DialogCloseButton},
      {"first", QStyle::SP_MediaSkipBackward}, {"new", QStyle::SP_FileIcon},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.glyph);
    const QIcon ours = plat::qt::GlyphIcon(c.glyph);
    const QIcon styles = StylesIcon(c.standard);
    ASSERT_FALSE(ours.isNull());
    EXPECT_EQ(ours.availableSizes(), styles.availableSizes());
    for (const int side : {16, 20, 32, 64}) {
      const QSize size(side, side);
      EXPECT_EQ(ours.actualSize(size), styles.actualSize(size)) << side;
      for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
        for (const qreal ratio : {1.0, 2.0}) {
          SCOPED_TRACE(testing::Message() << side << " mode " << mode << " ratio " << ratio);
          const QPixmap drawn = ours.pixmap(size, ratio, mode);
          const QPixmap expected = styles.pixmap(size, ratio, mode);
          EXPECT_EQ(drawn.devicePixelRatio(), expected.devicePixelRatio());
          EXPECT_EQ(drawn.toImage(), expected.toImage());
        }
      }
    }
  }
}

// The empty name and names with no standard icon must give a null icon.
TEST(GlyphIconTest, AGlyphWithoutAStandardIconHasNone) {
  for (const char* glyph : {"", "copy", "search", "exit"})
    EXPECT_TRUE(plat::qt::GlyphIcon(glyph).isNull()) << glyph;
}

// The print button of the test window, shown and drawn.
using GlyphButtonTest = QtFormTest;

// grab forces a paint, so the glyph that is fetched only on first drawing exists before the
// comparison. A plain QToolButton with the same font, style, text and standard icon must match its
// size hint and its icon picture.
TEST_F(GlyphButtonTest, AButtonWithAGlyphTakesTheSizeAndPictureOfTheStylesIcon) {
  auto* shown = Widget<QToolButton>(form.print);
  ASSERT_NE(shown, nullptr);
  shown->grab();
  QToolButton same;
  same.setFont(shown->font());
  same.setToolButtonStyle(shown->toolButtonStyle());
  same.setText(shown->text());
  same.setIcon(StylesIcon(QStyle::SP_FileDialogDetailedView));
  EXPECT_EQ(shown->sizeHint(), same.sizeHint());
  EXPECT_EQ(shown->icon().pixmap(shown->iconSize()).toImage(),
            same.icon().pixmap(same.iconSize()).toImage());
}

}  // namespace
