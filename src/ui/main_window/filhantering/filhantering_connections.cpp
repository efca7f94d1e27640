// Which handler the events of the "Filhantering" page run.
#include "ui/main_window/main_window.h"

void TForm1::ConnectFilhantering() {
  Connect(OpenButton.OnClick, &TForm1::OpenButtonClick);
  Connect(SaveAsButton.OnClick, &TForm1::SaveAsButtonClick);
  Connect(SaveAs1.OnClick, &TForm1::SaveAsButtonClick);
  Connect(RaderaFilButton.OnClick, &TForm1::RaderaFilButtonClick);
  Connect(RaderaFil1.OnClick, &TForm1::RaderaFilButtonClick);
  Connect(RaderaBiblButton.OnClick, &TForm1::RaderaBiblButtonClick);
  Connect(RaderaBibl1.OnClick, &TForm1::RaderaBiblButtonClick);
  Connect(NyAnvButton.OnClick, &TForm1::NyAnvButtonClick);
  Connect(UserComboBox.OnClick, &TForm1::UserComboBoxClick);
  Connect(UserComboBox.OnDblClick, &TForm1::UserComboBoxDblClick);
  for (plat::SpinEdit* s : {&TextStorlek, &Radavst}) Connect(s->OnChange, &TForm1::RumsnamnChange);
}
