// Which handler the events of the "Sammanställning" page run: the choice of view, the summary
// grid, its search, the printing and the annual energy.
#include "ui/main_window/main_window.h"

void TForm1::ConnectSammanstallning() {
  Connect(SkrivUtSpeedButton.OnClick, &TForm1::SkrivUtSpeedButtonClick);
  Connect(VisaResultatRadioGroup.OnClick, &TForm1::VisaResultatRadioGroupClick);
  Connect(StringGrid2.OnSelectCell, &TForm1::StringGrid2SelectCell);
  Connect(StringGrid2.OnClick, &TForm1::StringGrid2Click);
  Connect(StringGrid2.OnDblClick, &TForm1::StringGrid2DblClick);
  Connect(SoekResultatSpeedButton.OnClick, &TForm1::SoekResultatSpeedButtonClick);
  Connect(CheckBox1.OnClick, &TForm1::CheckBox1Click);
  Connect(StringGrid8.OnDrawCell, &TForm1::StringGrid8DrawCell);
  Connect(StringGrid8.OnDblClick, &TForm1::StringGrid8DblClick);
  Connect(EnergiSpeedButton.OnClick, &TForm1::EnergiSpeedButtonClick);
}
