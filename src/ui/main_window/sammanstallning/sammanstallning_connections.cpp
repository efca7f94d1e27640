// Which handler the events of the "Sammanställning" page run.
#include "ui/main_window/main_window.h"

void TForm1::ConnectSammanstallning() {
  Connect(SkrivUtSpeedButton.OnClick, &TForm1::SkrivUtSpeedButtonClick);
}
