#include "platform/form.h"

#include <vector>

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
// The containers of `c`, innermost first, up to (not including) `stop`.
std::vector<Control*> ContainersUpTo(Control* c, const Container* stop) {
  std::vector<Control*> chain;
  for (Control* p = c ? c->Parent() : nullptr; p && p != stop; p = p->Parent()) chain.push_back(p);
  return chain;
}

const Container* NearestCommon(Control* a, Control* b) {
  for (Container* p = a ? a->Parent() : nullptr; p; p = p->Parent())
    if (p->Contains(b)) return p;
  return nullptr;
}
}  // namespace

void Form::MoveFocus(Control* target) {
  if (target == focused_) return;
  Control* old = focused_;
  const unsigned move = ++focusMoves_;
  const Container* common = old && target ? NearestCommon(old, target) : this;
  if (old) {
    if (old->OnExit) old->OnExit();
    if (move != focusMoves_) return;  // an exit handler moved the focus elsewhere
    for (Control* c : ContainersUpTo(old, common)) {
      if (c->OnExit) c->OnExit();
      if (move != focusMoves_) return;
    }
  }
  focused_ = target;
  Notify(Change::Focus);
  if (!target) return;
  auto enter = ContainersUpTo(target, common);
  for (auto it = enter.rbegin(); it != enter.rend(); ++it) {
    if ((*it)->OnEnter) (*it)->OnEnter();
    if (move != focusMoves_) return;
  }
  if (target->OnEnter) target->OnEnter();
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

void Form::UserActivated() { app_.Activate(this); }

void Form::Show() {
  if (!shown_) {
    shown_ = true;
    SetVisible(true);
    app_.GetBackend().ShowForm(*this);
    if (OnShow) OnShow();
  }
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
    throw;
  }
  modal_ = false;
  shown_ = false;
  SetVisible(false);
  // The window that was active before gets its activation back, with its handler.
  if (before && before != this) app_.Activate(before);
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
  if (OnClose && !app_.Dispatch([&] { OnClose(action); })) action = CloseAction::None;
  switch (action) {
    case CloseAction::None: return false;
    case CloseAction::Free:
      if (this == app_.MainForm()) {
        app_.Terminate();
        return true;
      }
      Hide();
      return true;
    case CloseAction::Hide:
    case CloseAction::Minimize: Hide(); return true;
  }
  return false;
}

bool Form::UserClose() { return Close(); }

}  // namespace plat
