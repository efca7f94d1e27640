// The directory chooser, where projects and empty directories are deleted.
#pragma once

#include "platform/form.h"

class TChooseDirForm : public plat::Form {
 public:
  explicit TChooseDirForm(plat::Application& app) : Form(app, "ChooseDirForm", "ChooseDirForm") {}
};
