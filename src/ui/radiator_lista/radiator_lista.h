// The radiator list: a catalogue file's radiators at the project's temperatures.
#pragma once

#include "platform/form.h"

class TForm2 : public plat::Form {
 public:
  explicit TForm2(plat::Application& app) : Form(app, "Form2", "Form2") {}
};
