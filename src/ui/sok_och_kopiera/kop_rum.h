// The room-copy dialog, taking a room from another project.
#pragma once

#include "platform/form.h"

class TKopRum : public plat::Form {
 public:
  explicit TKopRum(plat::Application& app) : Form(app, "KopRum", "KopRum") {}
};
