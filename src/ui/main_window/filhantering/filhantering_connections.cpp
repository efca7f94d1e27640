// Which handler the events of the "Filhantering" page run.
#include "ui/main_window/main_window.h"

// Ties each button and its menu twin to one handler, so both run the same code. A click on the
// user list opens the dialog in that user's last directory, while a double click only shows that
// directory.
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
  Connect(MaterialButton.OnClick, &TForm1::MaterialButtonClick);
  Connect(KonverteringButton.OnClick, &TForm1::KonverteringButtonClick);
  Connect(RedigeraUserButton.OnClick, &TForm1::RedigeraUserButtonClick);
  Connect(RadiatorButton.OnClick, &TForm1::RadiatorButtonClick);
  // A change to either print setting, text height or line spacing, runs RumsnamnChange.
  for (plat::SpinEdit* s : {&TextStorlek, &Radavst}) Connect(s->OnChange, &TForm1::RumsnamnChange);
}
