// What every report takes from the window: the open project and the print settings shown, and
// the printer chosen for it.
#include "platform/application.h"
#include "ui/main_window/main_window.h"

reports::Utskriftsval TForm1::UtskriftsVal() const {
  return {Projekt.ProjektFilNamn, TextStorlek.Value(), Radavst.Value()};
}

bool TForm1::Skrivarval(const std::string& rapport) {
  return Owner().ExecutePrinterSetup(Projekt.ProjektFilNamn + " - " + rapport);
}
