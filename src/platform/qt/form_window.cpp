/*
 * Shows a Form as a QDialog. FormBinding carries caption, focus, hide and repaint changes from the
 * model to the window, while FormWindow places, constrains and runs it. Place works once, before
 * the first showing: it sizes the client area from the model and puts the window centred, at the
 * model's position, or clear of another control. ApplyConstraints turns the model's outer limits,
 * after OnConstrainedResize, into Qt limits inside the frame; resize events and Refit run it
 * again, guarded by constraining_. RunModal and EndModal meet through inModal_, and the close
 * button, Esc on a modal form and reject all go to Form::UserClose.
 */
#include "platform/qt/form_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/qt/binding.h"
#include "platform/qt/menu_binding.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/title_width.h"
#include "platform/qt/widget_factory.h"
#include "platform/qt/window_placement.h"

namespace plat::qt {

namespace {

class FormBinding : public Binding {
 public:
  FormBinding(Form& form, FormWindow* window) : Binding(form, window), window_(window) {}

  // deleteLater defers the delete to the event loop, so a call arriving inside one of the window's
  // own events does not delete the window under that event.
  void ModelDestroyed(Control& control) override {
    Binding::ModelDestroyed(control);
    window_->hide();
    window_->deleteLater();
  }

  void Sync() override {
    window_->setWindowTitle(ToQ(Model().Caption()));
    ShowFocus();
  }

 private:
  Form& Model() const { return *static_cast<Form*>(control_); }

  bool Apply(const ChangeInfo& change) override {
    switch (change.what) {
      case Change::Caption:
        window_->setWindowTitle(ToQ(Model().Caption()));
        return true;
      case Change::Focus:
        ShowFocus();
        return true;
      // A model Hide ends a running modal loop; outside one, EndModal does nothing.
      case Change::Hide:
        window_->EndModal();
        return true;
      case Change::Repaint:
        window_->PaintNow();
        return true;
      case Change::Visible:
      case Change::Hint:
        return true;  // the backend shows and hides windows
      default:
        return false;
    }
  }

  void ApplyColors() override { ApplyPlainColors(window_); }

  // Focus moves only when Qt's focus widget is neither the focused control's widget nor inside it,
  // so a composite control keeps focus on its inner part. The move goes to the binding's
  // FocusTarget.
  void ShowFocus() {
    Control* focused = Model().FocusedControl();
    Binding* b = Binding::Of(focused);
    // A null or unbound focused control leaves Qt's focus where it is.
    if (!b) return;
    QWidget* now = window_->focusWidget();
    if (now && (now == b->Widget() || b->Widget()->isAncestorOf(now))) return;
    b->FocusTarget()->setFocus(Qt::OtherFocusReason);
  }

  FormWindow* window_;
};

bool Sizeable(const Form& form) {
  return form.borderStyle == BorderStyle::Sizeable || form.borderStyle == BorderStyle::SizeToolWin;
}

// The starting set is a titled, closable window with a system menu. Sizeable adds the min and max
// buttons, while Dialog, None and SizeToolWin replace the whole set. A style not listed keeps the
// starting set, and stay-on-top is added to any of them.
Qt::WindowFlags FlagsFor(const Form& form) {
  Qt::WindowFlags flags =
      Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  switch (form.borderStyle) {
    case BorderStyle::Sizeable:
      flags |= Qt::WindowMinMaxButtonsHint;
      break;
    case BorderStyle::Dialog:
      flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
      break;
    case BorderStyle::None:
      flags = Qt::Window | Qt::FramelessWindowHint;
      break;
    case BorderStyle::SizeToolWin:
      flags = Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
      break;
  }
  if (form.stayOnTop) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

}  // namespace

FormWindow::FormWindow(Form& form) : QDialog(nullptr, FlagsFor(form)) {
  // Without this, Qt delivers no drag events to the window.
  setAcceptDrops(true);
  setSizeGripEnabled(false);
  auto* binding = new FormBinding(form, this);
  // A borderless form gets 0 as LayOutChildren's last argument; any other form gets 8.
  QLayout* layout = LayOutChildren(form, this, form.borderStyle == BorderStyle::None ? 0 : 8);
  MainMenu* menu = form.Menu();
  // When the form names no menu, the first MainMenu among its children serves as the menu bar.
  for (Control* c : form.Children())
    if (!menu) menu = dynamic_cast<MainMenu*>(c);
  if (menu) {
    menuBar_ = BuildMenuBar(*menu, this);
    layout->setMenuBar(menuBar_);
  }
  binding->Refresh();
}

Form* FormWindow::GetForm() const {
  // Null when no binding is found for this window.
  Binding* b = Binding::At(this);
  return b ? static_cast<Form*>(b->GetControl()) : nullptr;
}

FormWindow* FormWindow::Of(Form& form) {
  // This reuses the window of a form that is already bound; otherwise it builds one, and that
  // constructor binds it.
  if (Binding* b = Binding::Of(&form)) return static_cast<FormWindow*>(b->Widget());
  return new FormWindow(form);
}

void FormWindow::Place() {
  // placed_ limits sizing and positioning to the first showing, so later showings keep the
  // window's current size and place.
  if (placed_) return;
  placed_ = true;
  Form* form = GetForm();
  if (!form) return;
  // The layout is activated first so the size hints of the menu bar and the children are current.
  layout()->activate();
  const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
  // The model's client size leaves out the menu bar, so its height is added. A 300x200 client with
  // a 22-pixel bar asks for 300x222, then at least the minimum size hint.
  QSize size(form->clientWidth, form->clientHeight + menuHeight);
  size = size.expandedTo(minimumSizeHint());
  // The limits are applied before the resize, so the size is also raised to the minimum they set.
  ApplyConstraints();
  resize(size.expandedTo(minimumSize()));
  // A form that is not sizeable is fixed at the size just reached.
  if (!Sizeable(*form)) setFixedSize(this->size());
  if (form->centered) {
    if (QScreen* screen = QGuiApplication::primaryScreen())
      move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  } else if (form->Left() != 0 || form->Top() != 0) {
    // A window placed from code before its first showing opens there.
    move(form->Left(), form->Top());
  } else if (form->placedClearOf) {
    PlaceClearOfControl(*form->placedClearOf);
  }
}

void FormWindow::PlaceClearOfControl(const Control& control) {
  QWidget* keep = WidgetOf(control);
  // Nothing moves when the control has no widget or its widget is hidden.
  if (!keep || !keep->isVisible()) return;
  QWidget* other = keep->window();
  // This window has no frame until the window system maps it; the other window's frame tells
  // how much it will add.
  const QSize frame = other->frameGeometry().size() - other->geometry().size();
  const QScreen* screen = other->screen();
  if (!screen) return;
  // The control's rectangle is taken in global coordinates and weighed against this window's
  // expected outer size within the other window's screen.
  move(PlaceClearOf(QRect(keep->mapToGlobal(QPoint(0, 0)), keep->size()), size() + frame,
                    screen->availableGeometry()));
}

void FormWindow::ApplyConstraints() {
  Form* form = GetForm();
  if (!form) return;
  int minW = form->minWidth;
  int minH = form->minHeight;
  int maxW = 0;
  int maxH = 0;
  // The handler may change all four limits through the references; a maximum left at 0 means no
  // maximum.
  if (form->OnConstrainedResize)
    form->Owner().Dispatch([&] { form->OnConstrainedResize(minW, minH, maxW, maxH); });
  // The model's sizes are outer sizes; Qt's limits are inside the frame.
  const QSize frame = frameGeometry().size() - geometry().size();
  const bool titled = !windowFlags().testFlag(Qt::FramelessWindowHint);
  const QSize least =
      minimumSizeHint().expandedTo(QSize(titled ? TitleWidth(windowTitle()) : 0, 0));
  // With minWidth 400 and a frame 10 pixels wide, the inner minimum is 390. It is then raised to
  // the minimum size hint and, for a titled window, to the width the title needs.
  setMinimumSize(QSize(minW - frame.width(), minH - frame.height()).expandedTo(least));
  // A maximum is never set below the least size, so the two limits cannot contradict each other.
  setMaximumSize(maxW > 0 ? std::max(maxW - frame.width(), least.width()) : QWIDGETSIZE_MAX,
                 maxH > 0 ? std::max(maxH - frame.height(), least.height()) : QWIDGETSIZE_MAX);
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The original window ran its constrained-resize handler on every resize; handlers lay
  // out and fit grid columns there.
  Form* form = GetForm();
  // constraining_ stops a resize caused by ApplyConstraints itself from running it again. Nothing
  // runs before Place, or for a form that is not sizeable.
  if (placed_ && !constraining_ && form && Sizeable(*form)) {
    constraining_ = true;
    ApplyConstraints();
    constraining_ = false;
  }
}

void FormWindow::Refit() {
  // Any number of Refit calls within one pass of the event loop collapse into a single deferred
  // ApplyConstraints.
  if (refitPending_) return;
  refitPending_ = true;
  QTimer::singleShot(0, this, [this] {
    refitPending_ = false;
    Form* form = GetForm();
    // The conditions are checked when the timer fires, because they may have changed since the
    // call.
    if (!placed_ || constraining_ || !form || !Sizeable(*form)) return;
    constraining_ = true;
    ApplyConstraints();
    constraining_ = false;
  });
}

void FormWindow::ShowModeless() {
  Place();
  show();
  // A window moved before it had a frame reported its place without one.
  if (Binding* b = Binding::At(this)) b->ReportPlace();
  raise();
  activateWindow();
}

void FormWindow::PaintNow() {
  if (!isVisible()) return;
  // Pending events other than user input are handled before the synchronous repaint, so no input
  // handler runs from here.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  repaint();
}

ModalResult FormWindow::RunModal() {
  Form* form = GetForm();
  // A form whose modal result was set before the call is never shown; it is only hidden, and that
  // result is returned.
  if (form && form->GetModalResult() == ModalResult::None) {
    Place();
    setWindowModality(Qt::ApplicationModal);
    inModal_ = true;
    // exec returns once done is called, which EndModal does.
    exec();
    inModal_ = false;
    setWindowModality(Qt::NonModal);
  }
  hide();
  form = GetForm();
  const ModalResult result = form ? form->GetModalResult() : ModalResult::Cancel;
  // No result, or a form that is gone, counts as Cancel.
  return result == ModalResult::None ? ModalResult::Cancel : result;
}

void FormWindow::EndModal() {
  if (inModal_) done(QDialog::Accepted);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The close is always refused here; whether the form closes is left to UserClose.
  event->ignore();
  if (Form* form = GetForm()) form->UserClose();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  // Only a bare Esc is taken; Esc with modifiers and every other key go on to QDialog's handling.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    // Esc cancels a modal form; a modeless window ignores it.
    if (Form* form = GetForm(); form && form->IsModal()) form->UserClose();
    return;
  }
  QDialog::keyPressEvent(event);
}

void FormWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // ActivationChange also arrives when activation is lost, so only gaining it is reported.
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    if (Form* form = GetForm()) form->UserActivated();
}

// Without this override, QDialog's reject would end the dialog with Rejected; here the form
// decides through UserClose.
void FormWindow::reject() {
  if (Form* form = GetForm()) form->UserClose();
}

}  // namespace plat::qt
