// The manual: a PDF in the folder "Manualer" of the program directory, opened with the
// desktop's default application.
#include <filesystem>

#include "platform/application.h"
#include "ui/main_window/main_window.h"

void TForm1::Manual1Click() {
  ManualFil = Projekt.ProgramKatalog + "/Manualer/Kalorvik";
  // From version 2 on the manual's name carries the major version.
  if (ProgramVersion() != 1) ManualFil += std::to_string(ProgramVersion());
  ManualFil += ".pdf";
  std::error_code fel;
  if (!std::filesystem::is_regular_file(ManualFil, fel)) {
    Owner().Beep();
    Owner().ShowMessage("Hittar ej manual");
    return;
  }
  if (!Owner().GetBackend().OpenDocument(ManualFil))
    Owner().ShowMessage("Finns Acrobat Reader i datorn?");
}
