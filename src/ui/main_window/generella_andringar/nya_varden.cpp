#include "ui/main_window/generella_andringar/nya_varden.h"

#include "ui/main_window/grids/andring_grid.h"
#include "ui/main_window/main_window.h"

namespace generella {

NyaVarden LasNyaVarden(const TForm1& f) {
  using namespace andring_grid;
  NyaVarden v;
  const plat::StringGrid& grid = f.StringGrid9;
  for (int row = kForstaRad; row < grid.RowCount(); ++row) {
    // Every building part has a row; rows without a name hold nothing to match.
    if (grid.Cell(kBefNamn, row).empty()) continue;
    ByggdelsAndring& rad = v.byggdelar.emplace_back();
    for (int col = 0; col < byggdel_grid::kKolumner; ++col) {
      rad.bef[col] = f.DecimalFormat(grid.Cell(Bef(col), row));
      rad.ny[col] = f.DecimalFormat(grid.Cell(Ny(col), row));
    }
    // A name is stored as typed; only its comparison is made separator-blind.
    rad.ny[byggdel_grid::kNamn] = grid.Cell(kNyNamn, row);
  }
  v.tempLuft = f.NyTempLuft.Text();
  v.uteTemp = f.NyUteTemp.Text();
  v.oms = f.DecimalFormat(f.NyOms.Text());
  v.befTempLuft = f.BefTempLuft.Text();
  v.metod = static_cast<calc::InfiltrationsMetod>(f.InfiltrationRadioGroup.ItemIndex());
  const plat::Edit& varde =
      v.metod == calc::InfiltrationsMetod::Fasad ? f.InfiltrationFoD : f.Infiltration;
  v.infiltration = v.oms.empty() ? f.DecimalFormat(varde.Text()) : v.oms;
  v.uteTempIKraft = v.uteTemp.empty() ? f.UteTempEdit.Text() : v.uteTemp;
  return v;
}

}  // namespace generella
