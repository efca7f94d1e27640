// Which handler the events of the "Felmeddelande" page run, and the error search that the top
// strip and the menu start.
#include "ui/main_window/main_window.h"

void TForm1::ConnectFelmeddelande() {
  Connect(FelUtskriftSpeedButton.OnClick, &TForm1::FelUtskriftSpeedButtonClick);
  Connect(SoekFelSpeedButton.OnClick, &TForm1::SoekFelSpeedButtonClick);
  Connect(Sk1.OnClick, &TForm1::SoekFelSpeedButtonClick);
  Connect(StringGrid6.OnDblClick, &TForm1::StringGrid6DblClick);
}
