#include "ui/main_window/indata/radiator_rader.h"

#include <cmath>
#include <string>

#include "platform/numbers.h"
#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/grids/radiator_grid.h"
#include "ui/main_window/main_window.h"

namespace radiator_rader {

namespace {

// The unrounded maximum output as the page shows it: no value for 0, nor for a float that a
// damaged file holds as NaN or infinity.
std::string MaxEffektExaktText(float value, char separator) {
  if (value == 0 || !std::isfinite(value)) return "";
  return plat::FloatToStr(value, separator);
}

void VaxMedEnRad(plat::StringGrid& grid) {
  if (grid.RowCount() < radiator_grid::kRader) grid.SetRowCount(grid.RowCount() + 1);
}

// Slot k into `row`, then one row more while the grid has fewer than all; in copy mode the
// reserve column stays empty.
void VisaPlats(TForm1& f, const project::IndataPost& p, int k, int row, bool kopia) {
  plat::StringGrid& grid = f.StringGrid5;
  for (const grids::PostKolumn& c : radiator_grid::kPost) {
    const std::string text = (p.*c.get)(k);
    grid.SetCell(c.kolumn, row, c.decimal ? f.DecimalFormat(text) : text);
  }
  grid.SetCell(radiator_grid::kMaxEffektExakt, row,
               MaxEffektExaktText(p.RadiatorMaxEffektExakt(k), f.Separator()));
  if (kopia) grid.SetCell(radiator_grid::kReserv, row, "");
  VaxMedEnRad(grid);
}

// The radiators' rows from row 1 on; returns the row after the last.
int VisaRadiatorer(TForm1& f, const project::IndataPost& p, bool kopia) {
  int row = radiator_grid::kForstaRad;
  for (const int k : p.RadiatorPlatser()) VisaPlats(f, p, k, row++, kopia);
  return row;
}

}  // namespace

void Visa(TForm1& f, const project::IndataPost& p, bool kopia) { VisaRadiatorer(f, p, kopia); }

void VisaVarjePlats(TForm1& f, const project::IndataPost& p) {
  plat::StringGrid& grid = f.StringGrid5;
  for (int row = VisaRadiatorer(f, p, true); row < radiator_grid::kRader; ++row) {
    falt::TomRad(grid, row);
    VaxMedEnRad(grid);
  }
}

}  // namespace radiator_rader
