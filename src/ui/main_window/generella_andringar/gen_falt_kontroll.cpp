// The checks of the typed values of the "Generella ändringar" page.
#include "ui/main_window/falt_kontroll.h"
#include "ui/main_window/grids/andring_grid.h"
#include "ui/main_window/main_window.h"

using namespace falt_kontroll;

void TForm1::NyTempLuftChange() { Heltal(*this, NyTempLuft); }
void TForm1::NyUteTempChange() { Heltal(*this, NyUteTemp); }

void TForm1::NyOmsExit() { Decimal(*this, NyOms); }

void TForm1::StringGrid9Exit() {
  // The grid is rebuilt on every visit to its page: a cell chosen before may no longer be there.
  // Its name columns are never rewritten.
  if (Grid9Kolumn <= andring_grid::kNyNamn || Grid9Kolumn >= StringGrid9.ColCount() ||
      Grid9Rad < StringGrid9.FixedRows() || Grid9Rad >= StringGrid9.RowCount())
    return;
  StringGrid9.SetCell(Grid9Kolumn, Grid9Rad,
                      DecimalFormat(StringGrid9.Cell(Grid9Kolumn, Grid9Rad)));
}
