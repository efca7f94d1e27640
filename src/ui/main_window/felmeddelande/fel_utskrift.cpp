// "&Utskrift" on the "Felmeddelande" page: the project's error file as the last check left it.
// The page enables the button only while the open project's error file holds errors; the
// project must still be open when it is clicked, since its path names the files.
#include "platform/application.h"
#include "reports/skriv_ut_felmeddelanden.h"
#include "ui/main_window/main_window.h"

void TForm1::FelUtskriftSpeedButtonClick() {
  if (!Projekt.FilOppen) return;
  if (!Skrivarval("Felmeddelande")) return;
  reports::SkrivUtFelmeddelanden(Owner().GetBackend().GetPrinter(), UtskriftsVal());
}
