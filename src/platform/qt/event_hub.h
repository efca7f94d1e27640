// The program-wide event filter. Focus moves inside a window go to Form::UserFocus (window
// activation, popups and menus are not moves); every key press goes first to a form with key
// preview, without being consumed unless its handler cleared the key; the program's own
// drags go to drag_drop.
#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace plat::qt {

class EventHub : public QObject {
 public:
  explicit EventHub(QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static void FocusIn(QWidget* widget, Qt::FocusReason reason);
  static bool KeyPress(QWidget* widget, QKeyEvent* event);
};

}  // namespace plat::qt
