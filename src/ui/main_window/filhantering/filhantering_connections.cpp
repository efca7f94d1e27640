// Which handler the events of the "Filhantering" page run.
#include "ui/main_window/main_window.h"

void TForm1::ConnectFilhantering() {
  Connect(OpenButton.OnClick, &TForm1::OpenButtonClick);
  for (plat::SpinEdit* s : {&TextStorlek, &Radavst}) Connect(s->OnChange, &TForm1::RumsnamnChange);
}
