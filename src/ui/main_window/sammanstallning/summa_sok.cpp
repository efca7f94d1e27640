// The summary's search: the room found with the room search dialog becomes the top row.
#include <string>

#include "platform/numbers.h"
#include "ui/main_window/grids/summa_grid.h"
#include "ui/main_window/main_window.h"
#include "ui/sok_och_kopiera/strak_dlg.h"

void TForm1::SoekResultatSpeedButtonClick() {
  if (!Projekt.FilOppen) return;
  TStrakDlg& d = *Windows().StrakDlg;
  d.Forbered("Sök rum", SoktRumNr);
  if (!DialogBoxRutin()) return;
  // By the number chosen, not by its name: rooms may share a name, and a room picked by its
  // number at the second showing has no name in the dialog's found-names box.
  const std::string nr = plat::IntToStr(plat::StrToInt(d.StrackNr.Text()));
  for (int rad = summa_grid::kForstaRad; rad < StringGrid2.RowCount(); ++rad) {
    if (StringGrid2.Cell(summa_grid::kNr, rad) == nr) {
      StringGrid2.SetTopRow(rad);
      return;
    }
  }
}
