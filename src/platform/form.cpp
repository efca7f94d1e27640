#include "platform/form.h"

#include "platform/application.h"

namespace plat {

Form::Form(Application& app, std::string name, std::string caption)
    : Container(nullptr, std::move(name)), app_(app) {
  SetCaption(caption);
  SetColor(colors::kButtonFace);
  app_.AddForm(*this);
}

Form::~Form() { app_.RemoveForm(*this); }

namespace {
const char* const kCloseAnyway = "Ändringarna kunde inte sparas. Avsluta ändå?";

// Whether `c` is `target` or a container holding it.
bool Holds(const Control* c, const Control* target) {
  if (c == target) return true;
  const auto* box = dynamic_cast<const Container*>(c);
  return box && box->Contains(target);
}
}  // namespace

// The chain position walks up from the old control, running exit handlers, to the first
// control that holds the new one, then down to it, running enter handlers. The focus names the
// new control from the start, so exit handlers see where it goes. A move started by a handler
// on the way continues from where the chain stands and ends the move that ran that handler.
void Form::MoveFocus(Control* target) {
  if (target == focused_ || (target && target->OwnerForm() != this)) return;
  Control* const goal = target ? target : this;
  const unsigned move = ++focusMoves_;
  if (!chain_) chain_ = this;
  focused_ = target;
  try {
    while (!Holds(chain_, goal)) {
      Control* const leaving = chain_;
      if (leaving->OnExit) leaving->OnExit();
      if (move != focusMoves_) return;
      chain_ = leaving->Parent();
    }
  } catch (...) {
    if (move == focusMoves_) {
      focused_ = settled_;
      chain_ = settled_;
    }
    throw;
  }
  settled_ = target;
  Notify(Change::Focus);
  while (chain_ != goal) {
    Control* next = goal;
    while (next->Parent() != chain_) next = next->Parent();
    chain_ = next;
    if (next->OnEnter) next->OnEnter();
    if (move != focusMoves_) return;
  }
}

void Form::UserFocus(Control* target) {
  if (target == focused_) return;
  Control* old = focused_;
  if (!app_.Dispatch([&] { MoveFocus(target); }) && focused_ == old) Notify(Change::Focus);
}

void Form::UserKeyDown(int& key, ShiftState shift) {
  if (!keyPreview || !OnKeyDown) return;
  app_.Dispatch([&] { OnKeyDown(key, shift); });
}

void Form::UserActivated() {
  app_.Dispatch([this] { app_.Activate(this); });
}

void Form::Show() {
  const bool wasHidden = !shown_;
  shown_ = true;
  SetVisible(true);
  app_.GetBackend().ShowForm(*this);  // also raises a visible one
  if (wasHidden && OnShow) OnShow();
  app_.Activate(this);
}

ModalResult Form::ShowModal() {
  Form* before = app_.ActiveForm();
  modal_ = true;
  modalResult_ = ModalResult::None;
  shown_ = true;
  SetVisible(true);
  if (OnShow) OnShow();
  app_.Activate(this);
  ModalResult result = ModalResult::Cancel;
  try {
    result = app_.GetBackend().RunModal(*this);
  } catch (...) {
    modal_ = false;
    shown_ = false;
    SetVisible(false);
    throw;
  }
  modal_ = false;
  shown_ = false;
  SetVisible(false);
  // The window that was active before gets its activation back, with its handler; a hidden
  // dialog stays active for none.
  if (before != this) app_.Activate(before);
  return result;
}

void Form::Hide() {
  if (!shown_) return;
  shown_ = false;
  SetVisible(false);
  app_.GetBackend().HideForm(*this);
  if (app_.ActiveForm() == this) app_.Activate(nullptr);
}

void Form::SetModalResult(ModalResult result) {
  modalResult_ = result;
  if (modal_ && result != ModalResult::None) Notify(Change::Hide);
}

bool Form::Close() {
  CloseAction action = this == app_.MainForm() ? CloseAction::Free : CloseAction::Hide;
  if (modal_) {
    SetModalResult(ModalResult::Cancel);
    return true;
  }
  if (OnClose && !app_.Dispatch([&] { OnClose(action); })) {
    // A main window whose save fails on every attempt must still let the program end.
    const bool endAnyway =
        this == app_.MainForm() &&
        app_.MessageDlg(kCloseAnyway, MsgIcon::Question, MsgButtons::YesNo) == Answer::Yes;
    action = endAnyway ? CloseAction::Free : CloseAction::None;
  }
  if (action == CloseAction::None) return false;
  // Whatever else the main window's handler leaves, its close ends the program.
  if (this == app_.MainForm()) app_.Terminate();
  else Hide();
  return true;
}

bool Form::UserClose() { return Close(); }

}  // namespace plat
