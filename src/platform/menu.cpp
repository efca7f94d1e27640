/*
 * Menu items are containers with a caption and no automatic layout.
 */
#include "platform/menu.h"

namespace plat {

MenuItem::MenuItem(Container* parent, std::string name, std::string caption)
    : Container(parent, std::move(name)) {
  SetCaption(caption);
  layout = LayoutKind::None;
}

}  // namespace plat
