// Which handler the events of the "Felmeddelande" page run.
#include "ui/main_window/main_window.h"

void TForm1::ConnectFelmeddelande() {
  Connect(FelUtskriftSpeedButton.OnClick, &TForm1::FelUtskriftSpeedButtonClick);
}
