// The program-wide object of the layer: the forms, the active one, the dispatcher that turns
// an escaping error into the error message box, message boxes with the activation rule,
// the cursor and the pending drag.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace plat {

class Control;
class Form;

class Application {
 public:
  explicit Application(Backend& backend);

  Backend& GetBackend() const { return backend_; }
  const Locale& GetLocale() const { return backend_.GetLocale(); }

  void AddForm(Form& form);
  void RemoveForm(Form& form);
  const std::vector<Form*>& Forms() const { return forms_; }
  // The main form closes the program; unless set, the first form added.
  Form* MainForm() const {
    return mainForm_ ? mainForm_ : (forms_.empty() ? nullptr : forms_.front());
  }
  void SetMainForm(Form* form) { mainForm_ = form; }
  Form* ActiveForm() const { return active_; }
  // Makes `form` the active window; when it was not active, the OnDeactivate of the window
  // that was runs, then its OnActivate.
  void Activate(Form* form);

  // Runs `body` as one handler; an escaping error is shown and false returned.
  bool Dispatch(const std::function<void()>& body);
  void ShowError(const std::string& message);

  // A message box titled "Kalorvik". When the main window was active, its OnActivate runs
  // again once the box is closed.
  Answer MessageDlg(const std::string& text, MsgIcon icon, MsgButtons buttons);
  void ShowMessage(const std::string& text) { MessageDlg(text, MsgIcon::None, MsgButtons::Ok); }
  void Beep() { backend_.Beep(); }
  bool ExecuteFileDialog(FileDialog& dialog);
  bool ExecutePrinterSetup(const std::string& documentPath);

  void SetCursor(CursorShape shape);
  CursorShape Cursor() const { return cursor_; }

  // Drag sources announce themselves; the renderer starts the drag.
  void SetPendingDrag(Control* source, bool immediate);
  Control* PendingDrag() const { return pendingDrag_; }
  bool PendingDragImmediate() const { return pendingImmediate_; }
  void ClearPendingDrag() { SetPendingDrag(nullptr, false); }
  // The control whose drag-over accepted last: the only one a drop may land on.
  Control* DragTarget() const { return dragTarget_; }
  void SetDragTarget(Control* target);

  void Terminate();
  bool Terminated() const { return terminated_; }

 private:
  // Runs `modal` and restores the main window's activation afterwards.
  template <class F>
  auto WithReactivation(F modal);

  Backend& backend_;
  std::vector<Form*> forms_;
  Form* active_ = nullptr;
  Form* mainForm_ = nullptr;
  CursorShape cursor_ = CursorShape::Default;
  Control* pendingDrag_ = nullptr;
  bool pendingImmediate_ = false;
  Control* dragTarget_ = nullptr;
  // The forms of the two controls above, which outlive them while a form is destroyed.
  Form* pendingDragForm_ = nullptr;
  Form* dragTargetForm_ = nullptr;
  bool terminated_ = false;
};

}  // namespace plat
