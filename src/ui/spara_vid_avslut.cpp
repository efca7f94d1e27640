/*
 * Saves the page shown, general or room data, when unsaved changes exist.
 */
#include "ui/main_window.h"

void TForm1::SparaVidAvslut() {
  if (!Projekt.DataChanges || !Projekt.FilOppen) return;
  if (PageControl1.ActivePage() == &TabSheet2) SparaAllmIndata();
  else if (PageControl1.ActivePage() == &TabSheet3) SparaTransData();
}
