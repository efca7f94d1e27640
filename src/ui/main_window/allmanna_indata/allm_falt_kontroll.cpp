// The checks of the typed values of the "Allmänna indata" page, and whether the design outdoor
// temperature is one of the building parts' outside temperatures.
#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/falt_kontroll.h"
#include "ui/main_window/grids/byggdel_grid.h"
#include "ui/main_window/main_window.h"

using namespace falt_kontroll;

void TForm1::TilluftsTempAllmChange() { Heltal(*this, TilluftsTempAllm); }
void TForm1::UteTempEditChange() { Heltal(*this, UteTempEdit); }

void TForm1::InfiltrationChange() { KravdAvMetod(*this, Infiltration, kOmsattning); }
void TForm1::InfiltrationExit() { Decimal(*this, Infiltration); }
void TForm1::InfiltrationFoDChange() { KravdAvMetod(*this, InfiltrationFoD, kFasad); }
void TForm1::InfiltrationFoDExit() { Decimal(*this, InfiltrationFoD); }

void TForm1::TotalYtaChange() { Projekt.DataChanges = true; }

void TForm1::TotalYtaExit() { falt::NollOmTom(TotalYta); }

bool TForm1::TestUteTemperatur() {
  bool finns = false;
  for (int row = byggdel_grid::kForstaRad; row < StringGrid3.RowCount(); ++row)
    if (StringGrid3.Cell(byggdel_grid::kTempUte, row) == UteTempEdit.Text()) finns = true;
  return finns;
}
