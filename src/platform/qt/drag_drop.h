// Drag and drop between the program's controls, also from one window to another. The drag
// data carries only a token naming the source control's binding. The control under the
// pointer gets UserDragOver on every move, and UserDragDrop only where the last drag-over
// accepted.
#pragma once

#include <QPoint>
#include <Qt>

class QEvent;
class QMimeData;
class QWidget;

namespace plat {
class Control;
}

namespace plat::qt {

QMimeData* DragData(const Control& source);
// The source control a drag's data names, or null (not ours, or the control is gone).
Control* DragSource(const QMimeData* data);
// Handles a drag event arriving at `receiver`; false when it is not one of the program's.
bool HandleDragEvent(QWidget* receiver, QEvent* event);

// Starts the drag a control's mouse-down asked for (Application::PendingDrag): at once when
// it asked so, else once the pointer moved 4 pixels with the left button held. A release
// before that drops the request.
class DragStarter {
 public:
  // After the control's mouse-down at `pos` of `from`.
  void Pressed(const Control& control, QWidget* from, QPoint pos);
  void Moved(QPoint pos, Qt::MouseButtons buttons);
  void Released();

 private:
  void Start();
  int token_ = 0;
  QWidget* from_ = nullptr;
  QPoint pos_;
};

}  // namespace plat::qt
