// A program started on a project file written beforehand and opened as the user opens it,
// through "Ny / Öppna" and the open dialog.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "projekt_fil.h"
#include "support/started_program.h"

struct OppetProjekt {
  explicit OppetProjekt(const std::vector<projekt_fil::Bytes>& poster, char separator = ',')
      : path(dir.File("hus.kdi")) {
    projekt_fil::Write(path, poster);
    p = std::make_unique<StartedProgram>(std::vector<std::string>{}, separator);
    p->backend.fileDialogs.push_back([this](plat::FileDialog& d) {
      d.fileName = path;
      return true;
    });
    f().OpenButton.UserClick();
  }
  TForm1& f() { return p->Form1(); }
  plat::ScriptedBackend& backend() { return p->backend; }
  projekt_fil::Bytes Fil() const { return projekt_fil::Read(path); }
  // Runs `body` as a handler, so an error ends it with its message as it would for the user.
  bool Kor(const std::function<void()>& body) { return p->program->App().Dispatch(body); }

  TempDir dir;
  std::string path;
  std::unique_ptr<StartedProgram> p;
};
