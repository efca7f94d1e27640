// Which handler the events of the "Sammanställning" page run.
#include "ui/main_window/main_window.h"

void TForm1::ConnectSammanstallning() {
  Connect(SkrivUtSpeedButton.OnClick, &TForm1::SkrivUtSpeedButtonClick);
  Connect(CheckBox1.OnClick, &TForm1::CheckBox1Click);
  Connect(StringGrid8.OnDrawCell, &TForm1::StringGrid8DrawCell);
  Connect(StringGrid8.OnDblClick, &TForm1::StringGrid8DblClick);
}
