// The splash window: one picture filling a borderless window in the middle of the screen.
#pragma once

#include "platform/form.h"
#include "platform/simple_controls.h"

class TSplashForm : public plat::Form {
 public:
  explicit TSplashForm(plat::Application& app) : Form(app, "SplashForm", "") {
    borderStyle = plat::BorderStyle::None;
    clientWidth = 341;
    clientHeight = 256;
    layout = plat::LayoutKind::Vertical;
    spacing = 0;
    Image1.placement.stretch = 1;
  }

  plat::Image Image1{this, "Image1", "splash"};
};
