// The output converter between two sets of temperatures.
#pragma once

#include "platform/form.h"

class TNfaktor : public plat::Form {
 public:
  explicit TNfaktor(plat::Application& app) : Form(app, "Nfaktor", "Nfaktor") {}
};
