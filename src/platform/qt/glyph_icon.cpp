#include "platform/qt/glyph_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <optional>
#include <utility>

namespace plat::qt {

namespace {

std::optional<QStyle::StandardPixmap> StandardPixmapOf(const std::string& glyph) {
  if (glyph == "open") return QStyle::SP_DialogOpenButton;
  if (glyph == "save") return QStyle::SP_DialogSaveButton;
  if (glyph == "new") return QStyle::SP_FileIcon;
  if (glyph == "delete") return QStyle::SP_TrashIcon;
  if (glyph == "ok") return QStyle::SP_DialogOkButton;
  if (glyph == "cancel") return QStyle::SP_DialogCancelButton;
  if (glyph == "help") return QStyle::SP_DialogHelpButton;
  if (glyph == "next") return QStyle::SP_ArrowRight;
  if (glyph == "previous") return QStyle::SP_ArrowLeft;
  if (glyph == "first") return QStyle::SP_MediaSkipBackward;
  if (glyph == "last") return QStyle::SP_MediaSkipForward;
  if (glyph == "print") return QStyle::SP_FileDialogDetailedView;
  if (glyph == "close") return QStyle::SP_DialogCloseButton;
  return std::nullopt;
}

// Stands for the style's icon and fetches it on the first question that needs its pictures.
// A button lays itself out by its icon size alone, so laying out asks nothing.
class StandardIconEngine : public QIconEngine {
 public:
  explicit StandardIconEngine(QStyle::StandardPixmap which) : which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
             QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  // A ratio of 1 hands the size to the style's icon unscaled.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return IconFor(size, 1.0).pixmap(size, 1.0, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return IconFor(size, scale).pixmap(size / scale, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return pixmap(size, mode, state).size();
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  bool isNull() override { return false; }
  QIconEngine* clone() const override { return new StandardIconEngine(*this); }

 private:
  const QIcon& Icon() {
    if (!icon_) icon_ = QApplication::style()->standardIcon(which_);
    return *icon_;
  }

  // The style's icon reads and decodes every size it offers, the largest with 64 times the
  // pixels of a button's. Asked for exactly the size of the style's standard picture, the
  // picture alone gives the same pixels, greyed out the same way.
  const QIcon& IconFor(const QSize& size, qreal scale) {
    if (!small_) {
      const QPixmap picture = QApplication::style()->standardPixmap(which_);
      small_ = picture.isNull() ? QIcon() : QIcon(picture);
      smallSize_ = picture.size();
    }
    if (scale == 1.0 && size == smallSize_ && !small_->isNull()) return *small_;
    return Icon();
  }

  QStyle::StandardPixmap which_;
  std::optional<QIcon> icon_;
  std::optional<QIcon> small_;
  QSize smallSize_;
};

}  // namespace

QIcon GlyphIcon(const std::string& glyph) {
  const std::optional<QStyle::StandardPixmap> which = StandardPixmapOf(glyph);
  if (!which) return {};
  return QIcon(new StandardIconEngine(*which));
}

}  // namespace plat::qt
