#include "platform/qt/title_width.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace plat::qt {

namespace {
// The window system's own title font and buttons are out of sight: a bold title in the
// application's font, and room for an icon and three buttons each about a line and a half
// high and square, is what common window managers draw.
constexpr int kTitleBarItems = 4;
}  // namespace

int TitleWidth(const QString& title) {
  QFont font = QApplication::font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  const int item = metrics.height() * 3 / 2 + 8;
  return metrics.horizontalAdvance(title) + kTitleBarItems * item;
}

void KeepTitleWhole(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  // The box takes its layout's least width when shown; a spacer across it raises that.
  grid->addItem(new QSpacerItem(TitleWidth(box.windowTitle()), 0, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace plat::qt
