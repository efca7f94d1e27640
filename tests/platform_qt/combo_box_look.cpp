/*
 * Helpers that read a combo box's right end from its style and from a grab of its pixels.
 * ArrowRect asks the style as if the box were editable, with all subcontrols.
 * DarkPixelsAtTheRightEnd counts pixels darker than grey 128 in a 16-pixel strip that ends 4
 * pixels from the right, scaled by the image's device pixel ratio.
 */
#include "platform_qt/combo_box_look.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

QRect ArrowRect(const QComboBox& box) {
  QStyleOptionComboBox option;
  option.initFrom(&box);
  option.editable = true;
  option.subControls = QStyle::SC_All;
  return box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &box);
}

bool TextFillsTheFrame(const QComboBox& box) {
  const QRect field = box.lineEdit()->geometry();
  // Equal margins: in a box 100 wide, a field starting at x 2 must end at x 97.
  return field.left() == box.width() - 1 - field.right();
}

int DarkPixelsAtTheRightEnd(const QComboBox& box) {
  const QImage image = const_cast<QComboBox&>(box).grab().toImage();
  const double scale = image.devicePixelRatio();
  const QRect end(box.width() - 20, 4, 16, box.height() - 8);
  int dark = 0;
  for (int y = int(end.top() * scale); y < int(end.bottom() * scale); ++y)
    for (int x = int(end.left() * scale); x < int(end.right() * scale); ++x)
      if (qGray(image.pixel(x, y)) < 128) ++dark;
  return dark;
}
