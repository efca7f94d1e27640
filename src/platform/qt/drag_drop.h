// Drag and drop between the program's controls, also from one window to another. The drag
// data carries only a token naming the source control's binding. The control under the
// pointer gets UserDragOver on every move, and UserDragDrop only where the last drag-over
// accepted.
#pragma once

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

}  // namespace plat::qt
