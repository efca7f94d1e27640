// Saving the page shown, on closing and before another project is opened, as leaving it does but
// for the outdoor-temperature check.
#include "ui/main_window/main_window.h"

void TForm1::SparaVidAvslut() {
  if (!Projekt.DataChanges || !Projekt.FilOppen) return;
  const plat::TabSheet* sida = PageControl1.ActivePage();
  if (sida == &TabSheet2) {
    EffektKorrigering();
    SparaAllmIndata();
  } else if (sida == &TabSheet3) {
    SparaRumVidLamna();
  } else if (sida == &TabSheet1) {
    SparaAllmIndata();
  }
}
