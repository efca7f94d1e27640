/*
 * A click takes the focus, fires OnClick, then hands any set modal result to the owning form.
 */
#include "platform/buttons.h"

#include "platform/form.h"

namespace plat {

void Button::UserClick() {
  if (!TakeFocus()) return;
  Dispatch([this] {
    Fire(OnClick);
    if (modalResult != ModalResult::None)
      if (Form* f = OwnerForm()) f->SetModalResult(modalResult);
  });
}

}  // namespace plat
