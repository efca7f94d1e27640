// What every report takes from the main window at the moment of printing: the open project and
// the print settings of the "Filhantering" page, saved or not.
#pragma once

#include <string>

namespace reports {

struct Utskriftsval {
  // The open project's path without extension; each file's extension is appended to it.
  std::string ProjektFilNamn;
  int TextStorlek = 10;  // points
  int Radavst = 10;      // spacing between rooms in tenths of a line
};

}  // namespace reports
