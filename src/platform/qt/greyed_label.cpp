#include "platform/qt/greyed_label.h"

#include <QApplication>
#include <QPalette>
#include <QTabWidget>
#include <QWidget>

namespace plat::qt {

namespace {

// The colour that shows behind `w`: that of the nearest widget, itself included, that fills
// its own background. A window always does; a page control's pane has the button face.
QColor ColorBehind(const QWidget& w) {
  for (const QWidget* p = &w; p; p = p->parentWidget()) {
    if (qobject_cast<const QTabWidget*>(p)) return p->palette().color(QPalette::Button);
    if (p->autoFillBackground() || p->isWindow()) return p->palette().color(QPalette::Window);
  }
  return QApplication::palette().color(QPalette::Window);
}

}  // namespace

void GreyLabelWhenDisabled(QWidget& w) {
  const QColor text = QApplication::palette(&w).color(QPalette::Active, QPalette::WindowText);
  const QColor back = ColorBehind(w);
  const QColor grey((text.red() + back.red()) / 2, (text.green() + back.green()) / 2,
                    (text.blue() + back.blue()) / 2);
  QPalette pal = w.palette();
  pal.setColor(QPalette::Disabled, QPalette::WindowText, grey);
  w.setPalette(pal);
}

}  // namespace plat::qt
