// Runs an open or save dialog from a plat::FileDialog. Qt has no create prompt, so a chosen
// name that does not exist is confirmed here ("<fil> finns inte. Vill du skapa filen?"), and
// an existing one under the overwrite prompt likewise; a No opens the dialog again.
#pragma once

#include <QStringList>
#include <functional>
#include <string>

#include "platform/file_dialog.h"
#include "platform/message_box.h"

class QWidget;

namespace plat::qt {

using AskUser = std::function<Answer(const std::string& text)>;

bool RunFileDialog(FileDialog& dialog, QWidget* parent, const AskUser& ask);
// The Qt name filters for a "text|pattern|..." filter.
QStringList NameFilters(const std::string& filter);

}  // namespace plat::qt
