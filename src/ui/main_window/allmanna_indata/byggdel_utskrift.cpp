// "Utskrift" in the building-part box: the general data are saved first, also when the
// printer set-up dialog is then cancelled, so the report prints what the page shows.
#include "platform/application.h"
#include "reports/skriv_ut_byggdelar.h"
#include "ui/main_window/main_window.h"

void TForm1::SkrivByggdelSpeedButtonClick() {
  if (!Projekt.FilOppen) return;
  SparaAllmIndata();
  if (!Skrivarval("Byggdelars data")) return;
  reports::SkrivUtByggdelar(Owner().GetBackend().GetPrinter(), UtskriftsVal());
}
