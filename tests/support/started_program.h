// A whole program started on a scripted backend in a temporary program directory.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/scripted_backend.h"
#include "support/temp_dir.h"

struct StartedProgram {
  explicit StartedProgram(const std::vector<std::string>& arguments = {}, char separator = ',') {
    backend.executablePath = dir.File("kalorvik");
    backend.locale = plat::FixedLocale(separator, "yyyy-MM-dd");
    program = std::make_unique<Program>(backend);
    program->Start(arguments);
  }
  TForm1& Form1() { return program->Form1(); }

  TempDir dir;
  plat::ScriptedBackend backend;
  std::unique_ptr<Program> program;
};
