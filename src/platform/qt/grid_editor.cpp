/*
 * Routes the cell editor's keys and focus loss to the GridView. Tab and Backtab go to UserTab,
 * Esc, Return and Enter to UserCloseEditor, vertical moves to UserNavigate, and other keys to
 * plain line editing. Losing the focus to another control also closes the editor.
 */
#include "platform/qt/grid_editor.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/qt/grid_view.h"
#include "platform/string_grid.h"

namespace plat::qt {

// Frameless, so that it fills the cell rectangle. It stays hidden until the view places and shows
// it.
GridEditor::GridEditor(GridView& view, QWidget* viewport) : QLineEdit(viewport), view_(view) {
  setFrame(false);
  hide();
}

// This is handled in event() because the widget's default handling uses Tab to move the focus
// before keyPressEvent would see it. Tab with Ctrl or Alt is left to the base class.
bool GridEditor::event(QEvent* e) {
  // Tab belongs to the grid, before the focus chain sees it.
  if (e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      view_.UserTab(key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier));
      return true;
    }
  }
  return QLineEdit::event(e);
}

void GridEditor::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    // Esc closes just as Enter does. Every edit has already reached the model through textEdited,
    // so nothing is undone.
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      view_.UserCloseEditor();
      return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      view_.UserNavigate(event);
      return;
    default:
      QLineEdit::keyPressEvent(event);
  }
}

void GridEditor::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  const Qt::FocusReason reason = event->reason();
  // A switch of window, a popup or the menu bar leaves the editor open, since the focus comes back
  // to it.
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
      reason == Qt::MenuBarFocusReason)
    return;
  // The focus left the grid for another control: the editor closes with its text.
  QWidget* now = QApplication::focusWidget();
  // A null focus widget also closes the editor. The focus moving to the grid or to any child of
  // it, such as the heading, keeps it open.
  if (isVisible() && (!now || (now != &view_ && !view_.isAncestorOf(now)))) view_.UserCloseEditor();
}

}  // namespace plat::qt
