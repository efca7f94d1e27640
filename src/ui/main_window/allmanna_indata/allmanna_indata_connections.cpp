// Which handler the events of the "Allmänna indata" page run: the general fields, the
// building-part grid and the infiltration method.
#include "ui/main_window/main_window.h"

void TForm1::ConnectAllmannaIndata() {
  // The two plant-name lines, the signature and the under-dimension spin edit all share one
  // handler.
  for (plat::Edit* e : {&Anl1, &Anl2, &Signatur}) Connect(e->OnChange, &TForm1::RumsnamnChange);
  Connect(MaxUnderDimSpinEdit.OnChange, &TForm1::RumsnamnChange);

  Connect(StringGrid3.OnSelectCell, &TForm1::StringGrid3SelectCell);
  Connect(StringGrid3.OnSetEditText, &TForm1::StringGrid3SetEditText);
  Connect(StringGrid3.OnExit, &TForm1::StringGrid3Exit);
  Connect(InfogaByggdelSpeedButton.OnClick, &TForm1::InfogaByggdelSpeedButtonClick);
  Connect(RaderaByggdelSpeedButton.OnClick, &TForm1::RaderaByggdelSpeedButtonClick);
  Connect(HamtaByggDelar.OnClick, &TForm1::HamtaByggDelarClick);
  Connect(SkrivByggdelSpeedButton.OnClick, &TForm1::SkrivByggdelSpeedButtonClick);

  Connect(TilluftsTempAllm.OnChange, &TForm1::TilluftsTempAllmChange);
  Connect(UteTempEdit.OnChange, &TForm1::UteTempEditChange);
  Connect(Infiltration.OnChange, &TForm1::InfiltrationChange);
  // Each infiltration edit is checked against the chosen method as it changes, and formatted as a
  // decimal only when focus leaves it.
  Connect(Infiltration.OnExit, &TForm1::InfiltrationExit);
  Connect(InfiltrationFoD.OnChange, &TForm1::InfiltrationFoDChange);
  Connect(InfiltrationFoD.OnExit, &TForm1::InfiltrationFoDExit);
  // A change in the floor area only marks the data as changed; leaving the field puts a zero in it
  // if it is empty.
  Connect(TotalYta.OnChange, &TForm1::TotalYtaChange);
  Connect(TotalYta.OnExit, &TForm1::TotalYtaExit);

  // All three system temperatures run the handler named after the flow temperature.
  for (plat::SpinEdit* s : {&TilloppTempSpinEdit, &ReturTempSpinEdit, &RumsTempSpinEdit})
    Connect(s->OnChange, &TForm1::TilloppTempSpinEditChange);
  // The annual mean temperature and the heating-limit temperature share one handler.
  for (plat::SpinEdit* s : {&YearMedelTemp, &HeatTo}) Connect(s->OnChange, &TForm1::e);

  Connect(InfiltrationRadioGroup.OnClick, &TForm1::InfiltrationRadioGroupClick);
  Connect(InfiltrationRadioGroup.OnEnter, &TForm1::InfiltrationRadioGroupEnter);
  Connect(InfiltrationRadioGroup.OnExit, &TForm1::InfiltrationRadioGroupExit);
  // InfiltrationFalt sits inside GroupBox31, so leaving the group from one of the infiltration
  // edits runs the same exit handler as the radio group.
  Connect(GroupBox31.OnExit, &TForm1::InfiltrationRadioGroupExit);
}
