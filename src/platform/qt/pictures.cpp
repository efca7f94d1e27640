#include "platform/qt/pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace plat::qt {

QSize PictureSize(const std::string& name) {
  if (name == "splash") return {420, 240};
  return {48, 48};
}

QPixmap Picture(const std::string& name, QSize size) {
  QPixmap pixmap(size.expandedTo(QSize(1, 1)));
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(QPointF(0, 0), QSizeF(pixmap.size()));
  QLinearGradient fill(r.topLeft(), r.bottomRight());
  fill.setColorAt(0.0, QColor(0x9e, 0x1b, 0x1b));
  fill.setColorAt(0.55, QColor(0xd9, 0x5b, 0x1f));
  fill.setColorAt(1.0, QColor(0xf2, 0xb1, 0x3c));
  const bool splash = name == "splash";
  QPainterPath shape;
  const qreal radius = splash ? 0 : std::min(r.width(), r.height()) * 0.18;
  shape.addRoundedRect(r, radius, radius);
  p.fillPath(shape, fill);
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
  return pixmap;
}

}  // namespace plat::qt
