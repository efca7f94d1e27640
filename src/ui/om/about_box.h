// The about box: the program's name, its version (written before each showing) and OK.
#pragma once

#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/simple_controls.h"

class TAboutBox : public plat::Form {
 public:
  explicit TAboutBox(plat::Application& app);

  plat::Panel Panel1{this, "Panel1"};
  plat::Image ProgramIcon{&Panel1, "ProgramIcon", "icon"};
  plat::Label ProductName{&Panel1, "ProductName", "KALORVIK"};
  plat::Label Version{&Panel1, "Version", "Version 2,x"};
  plat::Label Comments{&Panel1, "Comments", "Transmissionsberäkningsprogram"};
  plat::Button OKButton{this, "OKButton", "OK"};
};
