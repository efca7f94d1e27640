// The main window on the scripted backend as an open project leaves it, on the project of the
// largest size: the start of every benchmark of a pass over all rooms.
#pragma once

#include <string>

#include "platform/application.h"
#include "platform/scripted_backend.h"
#include "stort_projekt.h"
#include "ui/main_window/main_window.h"
#include "ui/program_windows.h"

namespace bench {

struct OppetStortProjekt {
  // `projekt`: the path of a large project another process wrote, by default this process's.
  explicit OppetStortProjekt(const std::string& projekt = StortProjekt()) {
    form.Projekt.ProjektFilNamn = projekt;
    form.Projekt.FilOppen = true;
  }
  plat::ScriptedBackend backend;
  plat::Application app{backend};
  ProgramWindows windows;
  TForm1 form{app, windows};
};

}  // namespace bench
