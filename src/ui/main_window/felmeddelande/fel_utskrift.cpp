// "&Utskrift" on the "Felmeddelande" page: the page enables it only while the open project's
// error file holds errors, so it asks for nothing more before the printer set-up dialog.
#include "platform/application.h"
#include "ui/main_window/main_window.h"

void TForm1::FelUtskriftSpeedButtonClick() {
  if (!Owner().ExecutePrinterSetup()) return;
}
