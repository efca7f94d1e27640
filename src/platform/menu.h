// The main menu: items never take the focus, and clicking one fires no exit handler.
#pragma once

#include <string>

#include "platform/control.h"

namespace plat {

class MenuItem : public Container {
 public:
  MenuItem(Container* parent, std::string name, std::string caption);
  bool IsSeparator() const { return Caption() == "-"; }
};

class MainMenu : public Container {
 public:
  using Container::Container;
};

}  // namespace plat
