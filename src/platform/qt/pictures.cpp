#include "platform/qt/pictures.h"

#include <QFont>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <utility>

namespace plat::qt {

QSize PictureSize(const std::string& name) {
  if (name == "splash") return {420, 240};
  return {48, 48};
}

namespace {

// Qt hands a gradient fill of more than about a hundred rows to its pool of drawing threads,
// and the splash would start them before anything else needs them: waking threads costs more
// than filling a few hundred rows. Each pixel's colour depends on its place alone, so bands
// give the same pixels as one fill.
void FillInBands(QPainter& p, const QRectF& r, const QBrush& fill) {
  constexpr qreal kBand = 64;
  for (qreal top = r.top(); top < r.bottom(); top += kBand)
    p.fillRect(QRectF(r.left(), top, r.width(), std::min(kBand, r.bottom() - top)), fill);
}

void Draw(QPainter& p, const std::string& name, const QRectF& r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fill(r.topLeft(), r.bottomRight());
  fill.setColorAt(0.0, QColor(0x9e, 0x1b, 0x1b));
  fill.setColorAt(0.55, QColor(0xd9, 0x5b, 0x1f));
  fill.setColorAt(1.0, QColor(0xf2, 0xb1, 0x3c));
  const bool splash = name == "splash";
  if (splash) FillInBands(p, r, fill);
  else {
    QPainterPath shape;
    const qreal radius = std::min(r.width(), r.height()) * 0.18;
    shape.addRoundedRect(r, radius, radius);
    p.fillPath(shape, fill);
  }
  p.setPen(Qt::white);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  if (splash) {
    font.setPixelSize(std::max(12, static_cast<int>(r.height() / 5)));
    font.setLetterSpacing(QFont::PercentageSpacing, 115);
    p.setFont(font);
    p.drawText(r.adjusted(0, 0, 0, -r.height() * 0.12), Qt::AlignCenter,
               QStringLiteral("KALORVIK"));
    QFont small = font;
    small.setBold(false);
    small.setLetterSpacing(QFont::PercentageSpacing, 100);
    small.setPixelSize(std::max(9, static_cast<int>(r.height() / 16)));
    p.setFont(small);
    p.drawText(r.adjusted(0, r.height() * 0.35, 0, 0), Qt::AlignCenter,
               QStringLiteral("Värmeberäkning"));
  } else {
    font.setPixelSize(std::max(8, static_cast<int>(r.height() * 0.6)));
    p.setFont(font);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("K"));
  }
  p.restore();
}

}  // namespace

QPixmap Picture(const std::string& name, QSize size) {
  QPixmap pixmap(size.expandedTo(QSize(1, 1)));
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  Draw(p, name, QRectF(pixmap.rect()));
  return pixmap;
}

void DrawPicture(QPainter& p, const std::string& name, const QRect& place) {
  // The splash covers its place, so drawn straight on it comes out as through a pixmap, without
  // a pixmap's memory to fill and blend. The icon's corners are transparent: their antialiased
  // edges blended straight onto a window come out a shade different.
  if (name == "splash") Draw(p, name, QRectF(place));
  else p.drawPixmap(place.topLeft(), Picture(name, place.size()));
}

namespace {

class PictureIconEngine : public QIconEngine {
 public:
  explicit PictureIconEngine(std::string name) : name_(std::move(name)) {}
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    painter->drawPixmap(rect.topLeft(), Picture(name_, rect.size()));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    return Picture(name_, size);
  }
  // What a window system asks for when it takes the sizes on offer: a title bar's and a task
  // bar's.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {QSize(16, 16), QSize(32, 32)};
  }
  QIconEngine* clone() const override { return new PictureIconEngine(name_); }

 private:
  std::string name_;
};

}  // namespace

QIcon PictureIcon(const std::string& name) { return QIcon(new PictureIconEngine(name)); }

}  // namespace plat::qt
