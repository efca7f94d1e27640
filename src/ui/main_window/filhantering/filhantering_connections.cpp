// Which handler the events of the "Filhantering" page run.
#include "ui/main_window/main_window.h"

void TForm1::ConnectFilhantering() {
  Connect(OpenButton.OnClick, &TForm1::OpenButtonClick);
  Connect(MaterialButton.OnClick, &TForm1::MaterialButtonClick);
  Connect(KonverteringButton.OnClick, &TForm1::KonverteringButtonClick);
  Connect(RedigeraUserButton.OnClick, &TForm1::RedigeraUserButtonClick);
  Connect(RadiatorButton.OnClick, &TForm1::RadiatorButtonClick);
  for (plat::SpinEdit* s : {&TextStorlek, &Radavst}) Connect(s->OnChange, &TForm1::RumsnamnChange);
}
