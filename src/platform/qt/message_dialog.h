// Message boxes titled "Kalorvik" with the toolkit's own buttons, above every window of the
// program and active; closing the box or Esc answers as plat::EscapeAnswer says (never a
// confirmation).
#pragma once

#include <string>

#include "platform/message_box.h"

class QWidget;

namespace plat::qt {

Answer RunMessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons, QWidget* parent);

}  // namespace plat::qt
