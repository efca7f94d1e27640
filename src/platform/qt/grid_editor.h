// The grid's cell editor: a line edit over the current cell. Every keystroke goes to the
// model at once; Enter and Esc close it (Esc keeps the text); Up/Down/PgUp/PgDn and Tab move
// the current cell as in the grid itself.
#pragma once

#include <QLineEdit>

namespace plat::qt {

class GridView;

class GridEditor : public QLineEdit {
 public:
  GridEditor(GridView& view, QWidget* viewport);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  GridView& view_;
};

}  // namespace plat::qt
