#include "platform/qt/drag_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include "platform/control.h"
#include "platform/qt/binding.h"

namespace plat::qt {

namespace {

const QString kFormat = QStringLiteral("application/x-kalorvik-control");

// The token of the binding whose last drag-over accepted; 0 for none.
int lastAccepted = 0;

struct Target {
  Binding* binding = nullptr;
  QPoint client;
};

Target TargetAt(QWidget* receiver, QPoint pos) {
  QWidget* under = receiver->childAt(pos);
  if (!under) under = receiver;
  Target t;
  t.binding = Binding::At(under);
  if (t.binding) t.client = t.binding->ToClient(under, under->mapFrom(receiver, pos));
  return t;
}

}  // namespace

QMimeData* DragData(const Control& source) {
  auto* data = new QMimeData;
  Binding* b = Binding::Of(&source);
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
      const bool accept = source && target && target->UserDragOver(*source, t.client.x(), t.client.y());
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
      const bool accepted = source && target && t.binding->Token() == lastAccepted;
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
    case QEvent::DragLeave: lastAccepted = 0; return false;
    default: return false;
  }
}

}  // namespace plat::qt
