/*
 * Carries a drag between the program's controls as a number naming the source binding, so the drop
 * side looks the source up again. HandleDragEvent offers each move to the control under the
 * pointer and keeps in lastAccepted the binding whose UserDragOver last agreed. A drop reaches
 * UserDragDrop only at that binding, and a leave or any drop clears it. DragStarter keeps a
 * pressed control's token until a move, a release or an immediate request either starts the drag
 * or drops it.
 */
#include "platform/qt/drag_drop.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include "platform/application.h"
#include "platform/control.h"
#include "platform/qt/binding.h"

namespace plat::qt {

namespace {

const QString kFormat = QStringLiteral("application/x-kalorvik-control");
// This is a Manhattan distance: a move 2 right and 2 down (2 + 2 = 4) already starts a drag.
constexpr int kDragDistance = 4;

// The token of the binding whose last drag-over accepted; 0 for none.
int lastAccepted = 0;

// Holds the binding under a point and that point in the binding's client coordinates; binding
// stays null where no bound widget is found.
struct Target {
  Binding* binding = nullptr;
  QPoint client;
};

Target TargetAt(QWidget* receiver, QPoint pos) {
  // childAt returns null over the receiver's own area, and the receiver then stands as the widget
  // under the pointer.
  QWidget* under = receiver->childAt(pos);
  if (!under) under = receiver;
  Target t;
  t.binding = Binding::At(under);
  // pos is in receiver coordinates, so it is mapped into under's coordinates before the binding
  // converts it to its client area.
  if (t.binding) t.client = t.binding->ToClient(under, under->mapFrom(receiver, pos));
  return t;
}

}  // namespace

QMimeData* DragData(const Control& source) {
  auto* data = new QMimeData;
  Binding* b = Binding::Of(&source);
  // A control with no binding is written as token 0.
  data->setData(kFormat, QByteArray::number(b ? b->Token() : 0));
  return data;
}

Control* DragSource(const QMimeData* data) {
  if (!data || !data->hasFormat(kFormat)) return nullptr;
  Binding* b = Binding::ByToken(data->data(kFormat).toInt());
  return b ? b->GetControl() : nullptr;
}

bool HandleDragEvent(QWidget* receiver, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter: {
      auto* e = static_cast<QDragEnterEvent*>(event);
      // False for foreign data leaves the event to the widget's own handling.
      if (!e->mimeData()->hasFormat(kFormat)) return false;
      // A move follows at once; accepting here keeps the moves coming.
      e->acceptProposedAction();
      return true;
    }
    case QEvent::DragMove: {
      auto* e = static_cast<QDragMoveEvent*>(event);
      if (!e->mimeData()->hasFormat(kFormat)) return false;
      Control* source = DragSource(e->mimeData());
      const Target t = TargetAt(receiver, e->position().toPoint());
      Control* target = t.binding ? t.binding->GetControl() : nullptr;
      // A move is accepted only while both the source and the target still exist and the target
      // consents at this point.
      const bool accept =
          source && target && target->UserDragOver(*source, t.client.x(), t.client.y());
      // This is rewritten on every move, so the answer given last before the drop decides it.
      // Moving from a willing control onto an unwilling one resets it to 0.
      lastAccepted = accept ? t.binding->Token() : 0;
      e->setDropAction(Qt::MoveAction);
      // An empty answer rectangle keeps every move coming, accepted or not.
      if (accept) e->accept(QRect());
      else e->ignore(QRect());
      return true;
    }
    case QEvent::Drop: {
      auto* e = static_cast<QDropEvent*>(event);
      if (!e->mimeData()->hasFormat(kFormat)) return false;
      Control* source = DragSource(e->mimeData());
      const Target t = TargetAt(receiver, e->position().toPoint());
      Control* target = t.binding ? t.binding->GetControl() : nullptr;
      // The drop is matched against the stored token instead of asking UserDragOver again, so the
      // target acts only where it said yes on the last move.
      const bool accepted = source && target && t.binding->Token() == lastAccepted;
      // Cleared in both outcomes, so the next drag starts with no acceptance.
      lastAccepted = 0;
      if (accepted) {
        e->setDropAction(Qt::MoveAction);
        e->accept();
        target->UserDragDrop(*source, t.client.x(), t.client.y());
      } else {
        e->ignore();
      }
      return true;
    }
    case QEvent::DragLeave:
      lastAccepted = 0;
      // Returning false lets the leave event go on to the widget.
      return false;
    default:
      return false;
  }
}

void DragStarter::Pressed(const Control& control, QWidget* from, QPoint pos) {
  // An earlier press is forgotten first, so a press on a control that is not the pending source
  // leaves nothing armed.
  token_ = 0;
  Application* app = control.App();
  Binding* binding = Binding::Of(&control);
  // Only the control that the Application names as the pending drag source arms the starter.
  if (!app || !binding || app->PendingDrag() != &control) return;
  token_ = binding->Token();
  from_ = from;
  pos_ = pos;
  if (app->PendingDragImmediate()) Start();
}

void DragStarter::Moved(QPoint pos, Qt::MouseButtons buttons) {
  if (token_ && (buttons & Qt::LeftButton) && (pos - pos_).manhattanLength() >= kDragDistance)
    Start();
}

void DragStarter::Released() {
  // The token is kept instead of a pointer, so a control destroyed since the press yields null
  // here and nothing is cleared.
  Binding* binding = token_ ? Binding::ByToken(token_) : nullptr;
  token_ = 0;
  Control* source = binding ? binding->GetControl() : nullptr;
  // The pending request is cleared only if it still names this control.
  if (Application* app = source ? source->App() : nullptr; app && app->PendingDrag() == source)
    app->ClearPendingDrag();
}

void DragStarter::Start() {
  Binding* binding = Binding::ByToken(token_);
  // The token is cleared before exec runs its own event loop, so Moved calls made during the drag
  // find no token and do nothing.
  token_ = 0;
  Control* source = binding ? binding->GetControl() : nullptr;
  if (!source) return;
  auto* drag = new QDrag(from_);
  drag->setMimeData(DragData(*source));
  // exec blocks until the drag ends, and the pending request is then cleared whatever the outcome.
  drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
  if (Application* app = source->App()) app->ClearPendingDrag();
}

}  // namespace plat::qt
