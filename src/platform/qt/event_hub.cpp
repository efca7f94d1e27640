#include "platform/qt/event_hub.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

#include "platform/form.h"
#include "platform/qt/binding.h"
#include "platform/qt/drag_drop.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_convert.h"

namespace plat::qt {

EventHub::EventHub(QObject* parent) : QObject(parent) {}

bool EventHub::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::FocusIn:
      FocusIn(widget, static_cast<QFocusEvent*>(event)->reason());
      return false;
    case QEvent::KeyPress:
      return KeyPress(widget, static_cast<QKeyEvent*>(event));
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::DragLeave:
      return HandleDragEvent(widget, event);
    default:
      return false;
  }
}

void EventHub::FocusIn(QWidget* widget, Qt::FocusReason reason) {
  if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason) return;
  Binding* binding = Binding::At(widget);
  Control* control = binding ? binding->GetControl() : nullptr;
  if (!control || !control->CanFocus()) return;
  Form* form = control->OwnerForm();
  if (!form) return;
  if (reason == Qt::ActiveWindowFocusReason) {
    // Activation returns the focus silently; only a window's first focus is news.
    if (!form->FocusedControl()) form->UserFocus(control);
    return;
  }
  // The renderer itself moved the focus while showing a model change: the model keeps its own.
  if (Binding::AnyWriting()) return;
  form->UserFocus(control);
}

bool EventHub::KeyPress(QWidget* widget, QKeyEvent* event) {
  // The event climbs to the parents when ignored; the form sees it once, at the focus. Qt
  // calls an event spontaneous only at its first receiver, which tells it from the climb also
  // when a handler's message box took the focus, which comes back only after the climb.
  if (!event->spontaneous()) return false;
  QWidget* focus = QApplication::focusWidget();
  if (focus ? widget != focus : !widget->isWindow()) return false;
  auto* window = dynamic_cast<FormWindow*>(widget->window());
  Form* form = window ? window->GetForm() : nullptr;
  if (!form || !form->keyPreview || !form->OnKeyDown) return false;
  int key = KeyCode(*event);
  if (key == 0) return false;
  form->UserKeyDown(key, Shift(*event));
  return key == 0;
}

}  // namespace plat::qt
