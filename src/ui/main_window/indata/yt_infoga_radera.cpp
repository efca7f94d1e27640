// Inserting and deleting surface rows. A deleted main surface hands its sub-surfaces on to the
// main surface above it, so each keeps its own U-value.
#include "platform/application.h"
#include "platform/numbers.h"
#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/grid_rader.h"
#include "ui/main_window/grids/yt_grid.h"
#include "ui/main_window/indata/yt_rader.h"
#include "ui/main_window/main_window.h"

using namespace ytor;
using namespace yt_grid;

namespace {
std::string MaxText() { return "Det får finnas max " + plat::IntToStr(kMaxRader) + " Byggdelar"; }

// Stages the new values of the sub-surfaces below the main surface in `row`, which is about
// to go: their U-values are re-based onto the main surface above, or onto none.
void OmbaseraDelytor(Utkast& grid, int row, char separator) {
  if (grid.Cell(kHuvudyta, row).empty()) return;
  const std::vector<int> delytor = DelytorUnder(grid, row);
  if (delytor.empty()) return;
  const plat::Extended uGammal = plat::StrToFloat(grid.Cell(kUVarde, row), separator);
  const int huvudyta = HuvudytaOvan(grid, row);
  const plat::Extended uNy =
      huvudyta < 0 ? 0 : plat::StrToFloat(grid.Cell(kUVarde, huvudyta), separator);
  for (int r : delytor) {
    grid.Set(kUVarde, r, OmbaseradU(grid.Cell(kUVarde, r), uGammal, uNy, separator));
    if (huvudyta < 0) continue;
    for (int col : {kPaslag, kTempInne, kTempUte}) grid.Set(col, r, grid.Cell(col, huvudyta));
  }
}
}  // namespace

void TForm1::InfogaYtorSpeedButtonClick() {
  if (!StringGrid1.GridFocused()) return;
  const int row = StringGrid1.Row();
  if (StringGrid1.RowCount() - kForstaRad >= kMaxRader) {
    Owner().ShowMessage(MaxText());
    return;
  }
  gridrader::InfogaEfter(StringGrid1, row);
  Projekt.DataChanges = true;
  KontrollGrid1();
}

void TForm1::RaderaYtorSpeedButtonClick() {
  if (!StringGrid1.GridFocused()) return;
  Owner().Beep();
  if (Owner().MessageDlg("Skall ytan raderas?", plat::MsgIcon::Question,
                         plat::MsgButtons::YesCancel) != plat::Answer::Yes)
    return;
  if (StringGrid1.Col() == kDelyta) StringGrid1.SetCurrent(kHuvudyta, StringGrid1.Row());
  const int row = StringGrid1.Row();
  if (StringGrid1.RowCount() <= kTomRader) {
    falt::TomRad(StringGrid1, kForstaRad);
    Projekt.DataChanges = true;
    // The emptied row is no surface: it must not keep the red marks of its missing values.
    KontrollGrid1();
    return;
  }
  Utkast grid(StringGrid1);
  OmbaseraDelytor(grid, row, Separator());
  grid.Skriv();
  gridrader::Radera(StringGrid1, row);
  Projekt.DataChanges = true;
  KontrollGrid1();
}
