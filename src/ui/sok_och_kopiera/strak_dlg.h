// The room search dialog.
#pragma once

#include "platform/form.h"

class TStrakDlg : public plat::Form {
 public:
  explicit TStrakDlg(plat::Application& app) : Form(app, "StrakDlg", "StrakDlg") {}
};
