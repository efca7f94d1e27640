#include "platform/application.h"

#include <algorithm>
#include <exception>

#include "platform/error_text.h"
#include "platform/form.h"
#include "platform/utf8.h"

namespace plat {

Application::Application(Backend& backend) : backend_(backend) {}

void Application::AddForm(Form& form) { forms_.push_back(&form); }

void Application::RemoveForm(Form& form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), &form), forms_.end());
  if (active_ == &form) active_ = nullptr;
  if (mainForm_ == &form) mainForm_ = nullptr;
  // The form's controls are gone by now: only the forms recorded with them may be compared.
  if (pendingDragForm_ == &form) SetPendingDrag(nullptr, false);
  if (dragTargetForm_ == &form) SetDragTarget(nullptr);
}

void Application::Activate(Form* form) {
  if (form == active_) return;
  Form* const old = active_;
  active_ = form;
  if (old && old->OnDeactivate) old->OnDeactivate();
  if (form && form->OnActivate) form->OnActivate();
}

bool Application::Dispatch(const std::function<void()>& body) {
  try {
    body();
    return true;
  } catch (const std::exception& e) {
    ShowError(ErrorText(e));
  } catch (...) {
    ShowError(kUnknownError);
  }
  return false;
}

void Application::ShowError(const std::string& message) {
  SetCursor(CursorShape::Default);
  try {
    MessageDlg(message, MsgIcon::Error, MsgButtons::Ok);
  } catch (const std::exception& e) {
    // The main window's activate handler failed on return from the box: its error is shown
    // without running that handler again, which could go on without end.
    backend_.ShowMessage(ReadableText(ErrorText(e)), MsgIcon::Error, MsgButtons::Ok);
  } catch (...) {
    backend_.ShowMessage(kUnknownError, MsgIcon::Error, MsgButtons::Ok);
  }
}

template <class F>
auto Application::WithReactivation(F modal) {
  Form* main = MainForm();
  const bool mainWasActive = main && active_ == main;
  auto result = modal();
  if (mainWasActive) {
    // The box took the activation; the main window gets it back with its handler.
    active_ = nullptr;
    Activate(main);
  }
  return result;
}

Answer Application::MessageDlg(const std::string& text, MsgIcon icon, MsgButtons buttons) {
  // Error texts may quote bytes read from a damaged file.
  const std::string shown = ReadableText(text);
  return WithReactivation([&] { return backend_.ShowMessage(shown, icon, buttons); });
}

bool Application::ExecuteFileDialog(FileDialog& dialog) {
  // Where a new name may be typed, a pattern names no file: the dialog stays, as it does on
  // screen, until a name or a cancel.
  const bool chosen = WithReactivation([&] {
    while (backend_.ExecuteFileDialog(dialog))
      if (!dialog.AllowsNewName() || !IsPattern(dialog.fileName)) return true;
    return false;
  });
  if (chosen) dialog.fileName = NamedFile(dialog.filter, dialog.fileName);
  return chosen;
}

bool Application::ExecutePrinterSetup(const std::string& documentPath) {
  return WithReactivation([&] { return backend_.ExecutePrinterSetup(documentPath); });
}

void Application::SetCursor(CursorShape shape) {
  if (cursor_ == shape) return;
  cursor_ = shape;
  backend_.SetCursor(shape);
}

void Application::SetPendingDrag(Control* source, bool immediate) {
  pendingDrag_ = source;
  pendingDragForm_ = source ? source->OwnerForm() : nullptr;
  pendingImmediate_ = immediate;
}

void Application::SetDragTarget(Control* target) {
  dragTarget_ = target;
  dragTargetForm_ = target ? target->OwnerForm() : nullptr;
}

void Application::Terminate() {
  if (terminated_) return;
  terminated_ = true;
  backend_.Quit();
}

}  // namespace plat
