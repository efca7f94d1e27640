// Which handler the events of the "Generella ändringar" page run.
#include "ui/main_window/main_window.h"

// Each of the two temperatures is checked as an integer on every change, while the air change is
// checked as a decimal only when its field is left. The grid formats its cell on leaving and on
// choosing another one.
void TForm1::ConnectGenerellaAndringar() {
  Connect(NyTempLuft.OnChange, &TForm1::NyTempLuftChange);
  Connect(NyUteTemp.OnChange, &TForm1::NyUteTempChange);
  Connect(NyOms.OnExit, &TForm1::NyOmsExit);
  Connect(StringGrid9.OnExit, &TForm1::StringGrid9Exit);
  Connect(StringGrid9.OnSelectCell, &TForm1::StringGrid9SelectCell);
  Connect(StringGrid9.OnDrawCell, &TForm1::StringGrid9DrawCell);
  Connect(CalkSpeedButton.OnClick, &TForm1::CalkSpeedButtonClick);
}
