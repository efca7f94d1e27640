// The change handler that the input controls of several pages share: it marks the input as
// changed.
#include "ui/main_window/main_window.h"

void TForm1::RumsnamnChange() {
  Projekt.DataChanges = true;
  ErforderligEffekt.SetCaption(TotalEffekt.Text() + " W");
}
