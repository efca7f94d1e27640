// Form -> a top-level QDialog (modal or modeless): caption, client size, minimum outer size
// (never narrower than its title), centred placement or placement clear of another window's
// control, stay-on-top, no frame for BorderStyle::None, the main menu as its menu bar. Closing it
// asks the model (a refused close keeps it), activation is reported to the model, and the
// model's focus is shown.
#pragma once

#include <QDialog>

#include "platform/buttons.h"

class QMenuBar;

namespace plat {
class Control;
class Form;
}  // namespace plat

namespace plat::qt {

class FormWindow : public QDialog {
 public:
  explicit FormWindow(Form& form);

  // Null once the form is gone.
  Form* GetForm() const;
  // The window of `form`, built with all its controls on first use.
  static FormWindow* Of(Form& form);

  void ShowModeless();
  // Lets the window system map the window, then paints it.
  void PaintNow();
  // Runs until the form's modal result is set; None counts as Cancel.
  ModalResult RunModal();
  // The model asks a running modal loop to end.
  void EndModal();
  // A grid's scroll bar came or went as the window was sized: its handler fits again, once
  // the layout has settled.
  void Refit();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void reject() override;

 private:
  // The first show sizes and places the window.
  void Place();
  // Moves the window where it leaves `control`, shown in another window, free.
  void PlaceClearOfControl(const Control& control);
  // Minimum and maximum sizes from the form and its constrained-resize handler.
  void ApplyConstraints();

  QMenuBar* menuBar_ = nullptr;
  bool placed_ = false;
  bool inModal_ = false;
  bool constraining_ = false;
  bool refitPending_ = false;
};

}  // namespace plat::qt
