// The link between one control model and its Qt widget. It shows every model change and
// turns the user's actions into the model's User* calls; values written from the model never
// come back as user events. One subclass per control kind, never per window.
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>

#include "platform/control.h"
#include "platform/qt/drag_drop.h"

class QWidget;

namespace plat::qt {

class Binding : public QObject, public ControlObserver {
 public:
  Binding(Control& control, QWidget* widget);
  ~Binding() override;

  // Null once the model is gone.
  Control* GetControl() const { return control_; }
  QWidget* Widget() const { return widget_; }
  // Identifies the control in drag data without exposing a pointer.
  int Token() const { return token_; }
  // The widget that takes the keyboard focus for the control.
  virtual QWidget* FocusTarget() const { return widget_; }
  // A point of `from` in the control's client coordinates, as its handlers get them.
  virtual QPoint ToClient(const QWidget* from, QPoint p) const;

  void ModelChanged(Control& control, const ChangeInfo& change) final;
  void ModelDestroyed(Control& control) override;

  // Shows every property of the model once.
  void Refresh();
  // Tells the model where the widget stands and how big it is (a window: its frame).
  void ReportPlace();
  // True while any binding writes a model value into its widgets: a focus move Qt makes then
  // (off a control disabled, hidden or on a page no longer shown) is an echo, no user action.
  static bool AnyWriting() { return allWriting_ > 0; }

  static Binding* Of(const Control* control);
  // The binding of `widget` or of its nearest bound ancestor in the same window.
  static Binding* At(const QWidget* widget);
  static Binding* ByToken(int token);

 protected:
  // The kind's own reaction; returns false to leave the change to the common handling.
  virtual bool Apply(const ChangeInfo& change) = 0;
  // Shows every kind-specific property.
  virtual void Sync() = 0;
  // Background and font colours. Fields paint their base; other kinds show only an
  // explicit (non-system) background.
  virtual void ApplyColors();
  void ApplyFieldColors(QWidget* w);
  void ApplyPlainColors(QWidget* w);

  // Mouse presses, clicks (when `clicks`) and double clicks on `w` go to the model; a press
  // whose focus move the model refused is swallowed.
  void ForwardMouse(QWidget* w, bool clicks);
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Counts nested writes of model values into the widget.
  struct Writing {
    explicit Writing(Binding& b) : b_(b) {
      ++b_.writing_;
      ++allWriting_;
    }
    ~Writing() {
      --b_.writing_;
      --allWriting_;
    }
    Binding& b_;
  };
  bool IsWriting() const { return writing_ > 0; }

  Control* control_;
  QWidget* widget_;

 private:
  void ApplyCommon(Change what);
  void ShareHeight();
  int token_;
  int writing_ = 0;
  static inline int allWriting_ = 0;
  QList<const QWidget*> clickWidgets_;
  DragStarter drag_;
  bool afterDouble_ = false;
};

// The widget bound to `control`, or null when it has none.
QWidget* WidgetOf(const Control& control);

}  // namespace plat::qt
