// Which handler the events of the "Indata" page run: the room fields, the surface grid, the
// building-part list, the heat-loss fields, the radiators and the buttons that move between
// rooms.
#include "ui/main_window/main_window.h"

void TForm1::ConnectIndata() {
  // Six edits share one change handler, including the read-only outputs TotalEffekt,
  // TilluftsEffekt, InfiltrationsFlow and InfiltrationEffekt.
  for (plat::Edit* e :
       {&Info, &Rumsnamn, &TotalEffekt, &TilluftsEffekt, &InfiltrationsFlow, &InfiltrationEffekt})
    Connect(e->OnChange, &TForm1::RumsnamnChange);

  Connect(StringGrid1.OnSelectCell, &TForm1::StringGrid1SelectCell);
  Connect(StringGrid1.OnDrawCell, &TForm1::StringGrid1DrawCell);
  Connect(StringGrid1.OnSetEditText, &TForm1::StringGrid1SetEditText);
  Connect(StringGrid1.OnEnter, &TForm1::StringGrid1Enter);
  Connect(StringGrid1.OnExit, &TForm1::StringGrid1Exit);
  // StringGrid1 is the drop target for building parts. StringGrid4 starts the drag on mouse-down
  // and has no drop handler of its own.
  Connect(StringGrid1.OnMouseDown, &TForm1::StringGrid1MouseDown);
  Connect(StringGrid1.OnDragOver, &TForm1::StringGrid1DragOver);
  Connect(StringGrid1.OnDragDrop, &TForm1::StringGrid1DragDrop);
  Connect(InfogaYtorSpeedButton.OnClick, &TForm1::InfogaYtorSpeedButtonClick);
  Connect(RaderaYtorSpeedButton.OnClick, &TForm1::RaderaYtorSpeedButtonClick);
  Connect(StringGrid4.OnMouseDown, &TForm1::StringGrid4MouseDown);

  Connect(Flow.OnChange, &TForm1::FlowChange);
  Connect(TilluftsTempRum.OnChange, &TForm1::TilluftsTempRumChange);
  Connect(RumsLangd.OnChange, &TForm1::RumsLangdChange);
  Connect(RumsBredd.OnChange, &TForm1::RumsBreddChange);
  Connect(RumsHojd.OnChange, &TForm1::RumsHojdChange);
  // Each room-size edit has a change handler and a separate exit handler.
  Connect(RumsLangd.OnExit, &TForm1::RumsLangdExit);
  Connect(RumsBredd.OnExit, &TForm1::RumsBreddExit);
  Connect(RumsHojd.OnExit, &TForm1::RumsHojdExit);
  Connect(AntalLikaRum.OnChange, &TForm1::AntalLikaRumChange);

  Connect(Uteluftdon.OnClick, &TForm1::UteluftdonClick);

  Connect(Transmission.OnClick, &TForm1::TransmissionClick);
  // TilluftsEffektClick runs both when GroupBox13 is left and when TilluftsEffekt is clicked.
  Connect(GroupBox13.OnExit, &TForm1::TilluftsEffektClick);
  Connect(TilluftsEffekt.OnClick, &TForm1::TilluftsEffektClick);
  Connect(RumsDataGroupBox.OnExit, &TForm1::RumsDataGroupBoxExit);
  Connect(InfiltrationEffekt.OnClick, &TForm1::InfiltrationEffektClick);
  Connect(TotalEffekt.OnClick, &TForm1::TotalEffektClick);
  // TotalEffektClick runs both on a click of TotalEffekt and when Flow is left.
  Connect(Flow.OnExit, &TForm1::TotalEffektClick);

  // The spin button steps between rooms in both directions.
  Connect(SpinButton1.OnUpClick, &TForm1::SpinButton1UpClick);
  Connect(SpinButton1.OnDownClick, &TForm1::SpinButton1DownClick);
  Connect(NyttRumSpeedButton.OnClick, &TForm1::NyttRumSpeedButtonClick);
  Connect(RaderaSpeedButton.OnClick, &TForm1::RaderaSpeedButtonClick);
  Connect(KopieraSpeedButton.OnClick, &TForm1::KopieraSpeedButtonClick);
  Connect(KopieraRadiatorSpeedButton.OnClick, &TForm1::KopieraRadiatorSpeedButtonClick);
  Connect(SoekSpeedButton.OnClick, &TForm1::SoekSpeedButtonClick);
  Connect(KopieraFilBitBtn1.OnClick, &TForm1::KopieraFilBitBtn1Click);
  // StringGrid5's drops come from the radiator list window; see StringGrid5DragOver.
  Connect(StringGrid5.OnSelectCell, &TForm1::StringGrid5SelectCell);
  Connect(StringGrid5.OnEnter, &TForm1::StringGrid5Enter);
  Connect(StringGrid5.OnSetEditText, &TForm1::StringGrid5SetEditText);
  Connect(StringGrid5.OnDrawCell, &TForm1::StringGrid5DrawCell);
  Connect(StringGrid5.OnDblClick, &TForm1::StringGrid5DblClick);
  Connect(StringGrid5.OnDragOver, &TForm1::StringGrid5DragOver);
  Connect(StringGrid5.OnDragDrop, &TForm1::StringGrid5DragDrop);
  Connect(RaderaRadiatorSpeedButton.OnClick, &TForm1::RaderaRadiatorSpeedButtonClick);
  Connect(VisaRadiatorForm.OnClick, &TForm1::VisaRadiatorFormClick);
  Connect(SummaRadiatorEffekt.OnClick, &TForm1::SummaRadiatorEffektClick);
}
