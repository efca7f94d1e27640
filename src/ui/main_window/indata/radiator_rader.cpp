#include "ui/main_window/indata/radiator_rader.h"

#include <cmath>
#include <string>

#include "platform/numbers.h"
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

// Slot k into its row, then one row more while the grid has fewer than all; in copy mode the
// reserve column stays empty.
void VisaPlats(TForm1& f, const project::IndataPost& p, int k, bool kopia) {
  plat::StringGrid& grid = f.StringGrid5;
  const int row = radiator_grid::Rad(k);
  for (const grids::PostKolumn& c : radiator_grid::kPost) {
    const std::string text = (p.*c.get)(k);
    grid.SetCell(c.kolumn, row, c.decimal ? f.DecimalFormat(text) : text);
  }
  grid.SetCell(radiator_grid::kMaxEffektExakt, row,
               MaxEffektExaktText(p.RadiatorMaxEffektExakt(k), f.Separator()));
  if (kopia) grid.SetCell(radiator_grid::kReserv, row, "");
  if (grid.RowCount() < radiator_grid::kRader) grid.SetRowCount(grid.RowCount() + 1);
}

}  // namespace

void Visa(TForm1& f, const project::IndataPost& p, bool kopia) {
  for (int k = 1; k <= project::IndataPost::kRadiatorer && !p.RadiatorBeteckning(k).empty(); ++k)
    VisaPlats(f, p, k, kopia);
}

void VisaVarjePlats(TForm1& f, const project::IndataPost& p) {
  for (int k = 1; k <= project::IndataPost::kRadiatorer; ++k) VisaPlats(f, p, k, true);
}

}  // namespace radiator_rader
