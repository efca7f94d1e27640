// The page control's handlers and the change handler that marks the input as changed.
#include "ui/main_window/main_window.h"

void TForm1::RumsnamnChange() {
  Projekt.DataChanges = true;
  ErforderligEffekt.SetCaption(TotalEffekt.Text() + " W");
}

void TForm1::ConnectRumOchFlikarHandlers() {
  PageControl1.OnChanging = [this](bool& allowChange) { PageControl1Changing(allowChange); };
  PageControl1.OnChange = [this] { PageControl1Change(); };
  for (plat::Edit* e : {&Anl1, &Anl2, &Signatur, &Info, &Rumsnamn, &TotalEffekt, &TilluftsEffekt,
                        &InfiltrationsFlow, &InfiltrationEffekt})
    e->OnChange = [this] { RumsnamnChange(); };
  for (plat::SpinEdit* s : {&TextStorlek, &Radavst, &MaxUnderDimSpinEdit})
    s->OnChange = [this] { RumsnamnChange(); };
}
