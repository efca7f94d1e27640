// Saving the page shown when its input changed: on leaving it, on closing and before another
// project is opened.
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
    // The print text size and line spacing belong to the project's record 0.
    SparaAllmIndata();
  }
}
