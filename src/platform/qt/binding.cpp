/*
 * Ties a control model to a Qt widget through a Binding that is both the model's observer and the
 * widget's event filter. Two process-wide maps find a binding by widget or by a numeric token; the
 * constructor fills both and the destructor empties them. A model change goes first to the kind's
 * Apply and otherwise to ApplyCommon, inside a Writing scope, so that widget signals caused by
 * those writes are not taken as user actions. User input comes back through eventFilter as the
 * model's User* calls.
 */
#include "platform/qt/binding.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QHash>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

#include "platform/form.h"
#include "platform/qt/qt_convert.h"

namespace plat::qt {

namespace {
QHash<const QWidget*, Binding*>& ByWidget() {
  static QHash<const QWidget*, Binding*> map;
  return map;
}
QHash<int, Binding*>& ByTokens() {
  static QHash<int, Binding*> map;
  return map;
}
// Tokens start at 1 and only grow, so a token is not reused. ByToken of an unknown token gets null
// from QHash::value.
int NextToken() {
  static int next = 0;
  return ++next;
}

// A text colour of the model's shows while the control is enabled; disabled, it is the style's
// grey, so a control that cannot be used looks it (its children inherit the same).
void SetTextColor(QPalette& pal, QPalette::ColorRole role, const QColor& color,
                  const QPalette& base) {
  pal.setColor(QPalette::Active, role, color);
  pal.setColor(QPalette::Inactive, role, color);
  pal.setColor(QPalette::Disabled, role, base.color(QPalette::Disabled, role));
}

MouseButton ToButton(Qt::MouseButton b) {
  if (b == Qt::RightButton) return MouseButton::Right;
  if (b == Qt::MiddleButton) return MouseButton::Middle;
  return MouseButton::Left;
}
}  // namespace

Binding::Binding(Control& control, QWidget* widget)
    : QObject(widget), control_(&control), widget_(widget), token_(NextToken()) {
  control.SetObserver(this);
  widget->installEventFilter(this);
  ByWidget().insert(widget, this);
  ByTokens().insert(token_, this);
}

Binding::~Binding() {
  if (control_ && control_->Observer() == this) control_->SetObserver(nullptr);
  ByWidget().remove(widget_);
  ByTokens().remove(token_);
}

QPoint Binding::ToClient(const QWidget* from, QPoint p) const {
  return from == widget_ ? p : from->mapTo(widget_, p);
}

void Binding::ModelChanged(Control&, const ChangeInfo& change) {
  if (!control_) return;
  // The guard covers both Apply and ApplyCommon, so any signal the widget setters emit finds
  // IsWriting true.
  Writing writing(*this);
  if (!Apply(change)) ApplyCommon(change.what);
}

// After this, each entry point sees a null control_ and returns early, so a widget that outlives
// its model stays inert.
void Binding::ModelDestroyed(Control&) { control_ = nullptr; }

void Binding::Refresh() {
  if (!control_) return;
  Writing writing(*this);
  for (Change what : {Change::Enabled, Change::Visible, Change::Hint, Change::Color, Change::Font})
    if (!Apply(ChangeInfo{what})) ApplyCommon(what);
  Sync();
}

void Binding::ReportPlace() {
  if (!control_) return;
  // A window reports its frame geometry, which is what QWidget::move positions, so a place that is
  // written back lands at the same spot.
  const QRect r = widget_->isWindow() ? widget_->frameGeometry() : widget_->geometry();
  control_->UserPlaced(r.x(), r.y(), r.width(), r.height());
}

// The height asked for becomes the control's share of its column: a fixed height would keep
// the window from being made smaller again.
void Binding::ShareHeight() {
  QWidget* parent = widget_->parentWidget();
  QLayout* layout = parent ? parent->layout() : nullptr;
  // A negative height counts as 0, meaning no stretch. For example, heights 100 and 300 in one
  // column give stretches 100 and 300, so extra space is split about 1:3.
  const int share = std::max(control_->Height(), 0);
  if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
    int row = 0, col = 0, rows = 0, cols = 0;
    const int index = grid->indexOf(widget_);
    if (index < 0) return;
    grid->getItemPosition(index, &row, &col, &rows, &cols);
    // The stretch applies to the whole grid row, so controls that share a row overwrite each
    // other's share.
    grid->setRowStretch(row, share);
  } else if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
    box->setStretchFactor(widget_, share);
  }
}

void Binding::ApplyCommon(Change what) {
  switch (what) {
    case Change::Geometry:
      // Inside a window the layout decides where a control stands.
      if (widget_->isWindow()) widget_->move(control_->Left(), control_->Top());
      break;
    case Change::Size:
      ShareHeight();
      break;
    case Change::Enabled:
      widget_->setEnabled(control_->Enabled());
      break;
    case Change::Visible:
      widget_->setVisible(control_->Visible());
      break;
    case Change::Hint:
      widget_->setToolTip(control_->ShowHint() ? LineBreaks(control_->Hint()) : QString());
      break;
    case Change::Color:
    case Change::FontColor:
      ApplyColors();
      break;
    case Change::Font: {
      QFont f = widget_->font();
      f.setBold(control_->FontBold());
      widget_->setFont(f);
      break;
    }
    default:
      break;
  }
}

void Binding::ApplyColors() { ApplyFieldColors(widget_); }

void Binding::ApplyFieldColors(QWidget* w) {
  QPalette pal = w->palette();
  const QPalette base = QApplication::palette(w);
  pal.setColor(QPalette::Base, ToQColor(control_->BackColor(), base));
  SetTextColor(pal, QPalette::Text, ToQColor(control_->FontColor(), base), base);
  w->setPalette(pal);
}

void Binding::ApplyPlainColors(QWidget* w) {
  QPalette pal = w->palette();
  const QPalette base = QApplication::palette(w);
  const Color back = control_->BackColor();
  // A system colour means the style's own background: the Window role goes back to the base colour
  // and the widget stops filling itself.
  const bool own = !IsSystemColor(back);
  pal.setColor(QPalette::Window, own ? ToQColor(back, base) : base.color(QPalette::Window));
  w->setAutoFillBackground(own);
  const Color fore = control_->FontColor();
  const QColor text =
      fore == colors::kWindowText ? base.color(QPalette::WindowText) : ToQColor(fore, base);
  SetTextColor(pal, QPalette::WindowText, text, base);
  SetTextColor(pal, QPalette::ButtonText, text, base);
  w->setPalette(pal);
}

void Binding::ForwardMouse(QWidget* w, bool clicks) {
  if (clicks) clickWidgets_.append(w);
  w->installEventFilter(this);
}

bool Binding::eventFilter(QObject* watched, QEvent* event) {
  if (!control_) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
      if (w == widget_) ReportPlace();
      break;
    case QEvent::MouseButtonPress: {
      // The press gave the focus first; when the model refused it, the click is lost.
      if (control_->CanFocus())
        if (Form* form = control_->OwnerForm(); form && form->FocusedControl() != control_)
          return true;
      auto* me = static_cast<QMouseEvent*>(event);
      const QPoint p = ToClient(w, me->position().toPoint());
      control_->UserMouseDown(ToButton(me->button()), p.x(), p.y());
      // UserMouseDown may destroy the model, so control_ is checked again before a drag can start.
      if (control_) drag_.Pressed(*control_, w, me->position().toPoint());
      break;
    }
    case QEvent::MouseMove: {
      auto* me = static_cast<QMouseEvent*>(event);
      drag_.Moved(me->position().toPoint(), me->buttons());
      break;
    }
    case QEvent::MouseButtonRelease: {
      drag_.Released();
      auto* me = static_cast<QMouseEvent*>(event);
      // The release that ends a double click is no click of its own.
      const bool clicks = !afterDouble_ && clickWidgets_.contains(w) &&
                          me->button() == Qt::LeftButton &&
                          w->rect().contains(me->position().toPoint());
      afterDouble_ = false;
      // A click needs a left-button release inside the rect of a widget registered for clicks, so
      // releasing after dragging off the widget cancels the click.
      if (clicks) control_->UserClick();
      break;
    }
    case QEvent::MouseButtonDblClick:
      afterDouble_ = true;
      control_->UserDblClick();
      break;
    default:
      break;
  }
  // Events are only observed and still reach the widget; the refused press above is the only one
  // swallowed.
  return false;
}

Binding* Binding::Of(const Control* control) {
  return control ? dynamic_cast<Binding*>(control->Observer()) : nullptr;
}

Binding* Binding::At(const QWidget* widget) {
  // The walk stops at the window boundary, so a widget in a dialog never finds a binding of the
  // window it belongs to.
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (Binding* b = ByWidget().value(w)) return b;
    if (w->isWindow()) break;
  }
  return nullptr;
}

Binding* Binding::ByToken(int token) { return ByTokens().value(token); }

QWidget* WidgetOf(const Control& control) {
  Binding* b = Binding::Of(&control);
  return b ? b->Widget() : nullptr;
}

}  // namespace plat::qt
