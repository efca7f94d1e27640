/*
 * Implements the base control model. A control joins its parent container's child list when built
 * and leaves it when destroyed, and each setter that changes a value reports it to the single
 * observer. The owning form and the application are found by walking the parent chain, so a
 * control in no form runs its handlers directly. User actions first move the focus where the
 * control can hold it, then run handlers through the application's dispatcher.
 */
#include "platform/control.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/form.h"

namespace plat {

Control::Control(Container* parent, std::string name) : parent_(parent), name_(std::move(name)) {
  if (parent_) parent_->Adopt(this);
}

Control::~Control() {
  // The observer hears of the destruction before the control leaves its parent's list.
  if (observer_) observer_->ModelDestroyed(*this);
  if (parent_) parent_->Release(this);
}

Form* Control::OwnerForm() const {
  // The walk starts with the control itself, so a form is its own owner.
  const Control* c = this;
  while (c) {
    if (auto* f = dynamic_cast<const Form*>(c)) return const_cast<Form*>(f);
    c = c->parent_;
  }
  return nullptr;
}

Application* Control::App() const {
  Form* f = OwnerForm();
  return f ? &f->Owner() : nullptr;
}

void Control::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  Notify(Change::Enabled);
}

// A control inside a disabled panel counts as disabled even though its own flag is set.
bool Control::EffectivelyEnabled() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->enabled_) return false;
  return true;
}

void Control::SetVisible(bool on) {
  if (visible_ == on) return;
  visible_ = on;
  Notify(Change::Visible);
}

bool Control::Showing() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

void Control::SetHint(const std::string& hint) {
  if (hint_ == hint) return;
  hint_ = hint;
  Notify(Change::Hint);
}

void Control::SetColor(Color c) {
  if (color_ == c) return;
  color_ = c;
  Notify(Change::Color);
}

void Control::SetFontColor(Color c) {
  if (fontColor_ == c) return;
  fontColor_ = c;
  Notify(Change::FontColor);
}

void Control::SetFontBold(bool on) {
  if (fontBold_ == on) return;
  fontBold_ = on;
  Notify(Change::Font);
}

bool Control::Focused() const {
  Form* f = OwnerForm();
  return f && f->FocusedControl() == this;
}

void Control::SetFocus() {
  if (Form* f = OwnerForm()) f->MoveFocus(this);
}

bool Control::TakeFocus() {
  Form* f = OwnerForm();
  // With no form, or when the control cannot hold the focus, the press goes ahead without moving
  // the focus.
  if (!f || !CanFocus()) return true;
  f->UserFocus(this);
  return f->FocusedControl() == this;
}

void Control::SetLeft(int left) {
  left_ = left;
  Notify(Change::Geometry);
}

void Control::SetTop(int top) {
  top_ = top;
  Notify(Change::Geometry);
}

void Control::SetHeight(int height) {
  height_ = height;
  Notify(Change::Size);
}

// These values come from the renderer, so they are stored without a notification.
void Control::UserPlaced(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
}

void Control::BeginDrag(bool immediate) {
  if (Application* app = App()) app->SetPendingDrag(this, immediate);
}

void Control::UserClick() {
  if (!TakeFocus()) return;
  Dispatch([this] { Fire(OnClick); });
}

void Control::UserDblClick() {
  Dispatch([this] { Fire(OnDblClick); });
}

void Control::UserMouseDown(MouseButton button, int x, int y) {
  if (!TakeFocus()) return;
  Dispatch([&] {
    if (OnMouseDown) OnMouseDown(button, x, y);
  });
}

bool Control::UserDragOver(Control& source, int x, int y) {
  bool accept = false;
  if (OnDragOver) {
    const bool ok = Dispatch([&] {
      // A handler that leaves the flag untouched accepts. A handler that raises makes ok false, so
      // the drag is rejected.
      accept = true;
      OnDragOver(source, x, y, accept);
    });
    accept = ok && accept;
  }
  // Each drag-over replaces the recorded target, so a rejection clears an earlier acceptance.
  if (Application* app = App()) app->SetDragTarget(accept ? this : nullptr);
  return accept;
}

void Control::UserDragDrop(Control& source, int x, int y) {
  if (Application* app = App()) {
    if (app->DragTarget() != this) return;
    // The target is cleared before the handler runs, so a repeated drop on the same control does
    // nothing.
    app->SetDragTarget(nullptr);
  }
  Dispatch([&] {
    if (OnDragDrop) OnDragDrop(source, x, y);
  });
}

void Control::Notify(Change what, int col, int row) {
  if (observer_) observer_->ModelChanged(*this, ChangeInfo{what, col, row});
}

bool Control::Dispatch(const std::function<void()>& body) {
  // Without an application the body runs directly, and an exception reaches the caller.
  if (Application* app = App()) return app->Dispatch(body);
  body();
  return true;
}

Container::Container(Container* parent, std::string name) : Control(parent, std::move(name)) {}

// Clearing each child's parent stops the child's later destructor from calling Release on this
// container.
Container::~Container() {
  // Children are members of the window that owns this container and outlive nothing here.
  for (Control* c : children_) c->parent_ = nullptr;
}

// A control counts as contained in itself.
bool Container::Contains(const Control* c) const {
  for (const Control* p = c; p; p = p->Parent())
    if (p == this) return true;
  return false;
}

void Container::SetCaption(const std::string& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  Notify(Change::Caption);
}

// Removes every occurrence of the child; an unknown child leaves the list unchanged.
void Container::Release(Control* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

}  // namespace plat
