// The radiator list's filter dialog.
#pragma once

#include "platform/form.h"

class TForm3 : public plat::Form {
 public:
  explicit TForm3(plat::Application& app) : Form(app, "Form3", "Form3") {}
};
