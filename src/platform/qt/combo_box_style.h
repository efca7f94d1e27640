// The look of one combo box whose style is switched at run time. In the simple style the box
// is a plain edit line: no button area, its text field spans the whole frame and no click
// opens the list. Qt asks the style for these rectangles whenever it lays out, paints or
// hit-tests the box, so every switch shows at once and leaves nothing behind.
#pragma once

#include <QProxyStyle>

class QComboBox;

namespace plat::qt {

class ComboBoxStyle : public QProxyStyle {
 public:
  // Becomes the style of `box` and is owned by it.
  explicit ComboBoxStyle(QComboBox& box);

  void SetSimple(bool simple);

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;

 private:
  bool SimpleBox(ComplexControl control, const QWidget* widget) const;

  QComboBox& box_;
  bool simple_ = false;
};

}  // namespace plat::qt
