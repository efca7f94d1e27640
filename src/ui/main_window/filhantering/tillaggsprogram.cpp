// The add-on programs beside this one in the program directory, started and left to run on
// their own, and the output converter, shown at the main window's top-left corner.
#include <string>

#include "platform/application.h"
#include "ui/filter_och_omvandlare/nfaktor.h"
#include "ui/main_window/main_window.h"

namespace {
std::string StartFel(const std::string& program) {
  return "Misslyckades med att starta " + program +
         ".\rFinns programmet i samma bibliotek som KALORVIK?";
}
}  // namespace

// The program is looked for in the program directory only; a file that is missing or cannot
// be run is a failed start.
void TForm1::StartaProgram(const std::string& fil, const std::string& felmeddelande) {
  if (Owner().GetBackend().StartProgram(Projekt.ProgramKatalog + "/" + fil)) return;
  Owner().Beep();
  Owner().MessageDlg(felmeddelande, plat::MsgIcon::Error, plat::MsgButtons::Ok);
}

void TForm1::MaterialButtonClick() { StartaProgram("Lagerix", StartFel("LAGERIX.exe")); }

void TForm1::KonverteringButtonClick() { StartaProgram("Omvandix", StartFel("Omvandix.exe")); }

void TForm1::RedigeraUserButtonClick() { StartaProgram("Brukarix", StartFel("Brukarix.exe")); }

void TForm1::RadiatorButtonClick() {
  TNfaktor& omvandlare = *windows_.Nfaktor;
  omvandlare.SetTop(Top());
  omvandlare.SetLeft(Left());
  omvandlare.Show();
}
