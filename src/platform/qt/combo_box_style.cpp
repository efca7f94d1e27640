/*
 * Gives one combo box a proxy of the application's current style. While simple, the proxy reports
 * a frame covering the whole box, an edit field inset by the frame width and no other subcontrol,
 * and it paints the box as a sunken line-edit panel. Any other control, widget or mode falls
 * through to the proxied style. SetSimple sends the box a style-change event so that it reads
 * these rectangles again.
 */
#include "platform/qt/combo_box_style.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QStyleFactory>
#include <QStyleOption>

namespace plat::qt {

ComboBoxStyle::ComboBoxStyle(QComboBox& box)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), box_(box) {
  // The parent makes the box delete the style, since setStyle leaves ownership with the caller.
  setParent(&box);
  box.setStyle(this);
}

void ComboBoxStyle::SetSimple(bool simple) {
  if (simple_ == simple) return;
  simple_ = simple;
  // The box places its text field and drops its cached sizes on a style change.
  QEvent change(QEvent::StyleChange);
  QApplication::sendEvent(&box_, &change);
  box_.update();
}

bool ComboBoxStyle::SimpleBox(ComplexControl control, const QWidget* widget) const {
  return simple_ && control == CC_ComboBox && widget == &box_;
}

QRect ComboBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                    SubControl sub, const QWidget* widget) const {
  if (!SimpleBox(control, widget)) return QProxyStyle::subControlRect(control, option, sub, widget);
  switch (sub) {
    case SC_ComboBoxFrame:
      return option->rect;
    case SC_ComboBoxEditField: {
      const int frame = pixelMetric(PM_DefaultFrameWidth, option, widget);
      return option->rect.adjusted(frame, frame, -frame, -frame);
    }
    default:
      // The arrow and every other part get an empty rectangle, so no button area is drawn or hit.
      return {};
  }
}

void ComboBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
  if (!SimpleBox(control, widget)) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  // Framed as an edit line is.
  QStyleOptionFrame frame;
  frame.QStyleOption::operator=(*option);
  frame.lineWidth = pixelMetric(PM_DefaultFrameWidth, option, widget);
  frame.midLineWidth = 0;
  frame.state |= State_Sunken;
  drawPrimitive(PE_PanelLineEdit, &frame, painter, widget);
}

}  // namespace plat::qt
