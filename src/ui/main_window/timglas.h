// The hourglass while a report prints or a long view is built: the default cursor comes back
// when it ends, on every path, also when it fails.
#pragma once

#include "platform/application.h"

class Timglas {
 public:
  explicit Timglas(plat::Application& app) : app_(app) {
    app_.SetCursor(plat::CursorShape::Hourglass);
  }
  ~Timglas() { app_.SetCursor(plat::CursorShape::Default); }
  Timglas(const Timglas&) = delete;
  Timglas& operator=(const Timglas&) = delete;

 private:
  plat::Application& app_;
};
