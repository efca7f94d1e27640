// The program's entry: the window system, the windows in start-up order, then the message
// loop until the main window closes.
#include <string>
#include <vector>

#include "app/heap_tuning.h"
#include "app/program.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/ui.h"

int main(int argc, char** argv) {
  app::KeepFreedMemory();
  plat::qt::Ui ui(argc, argv);
  Program program(ui.Backend());
  program.Start(std::vector<std::string>(argv + 1, argv + argc));
  return ui.Run(program.App());
}
