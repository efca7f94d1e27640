// Inserting and deleting surface rows. A deleted main surface hands its sub-surfaces on to the
// main surface above it, so each keeps its own U-value.
#include <optional>

#include "platform/application.h"
#include "platform/errors.h"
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

std::optional<plat::Extended> UVarde(const Utkast& grid, int row, char separator) {
  try {
    return plat::StrToFloat(grid.Cell(kUVarde, row), separator);
  } catch (const plat::ConvertError&) {
    return std::nullopt;
  }
}

// Stages the new values of the sub-surfaces below the main surface in `row`, which is about
// to go: their U-values are re-based onto the main surface above, or onto none. A re-base
// needs a number on either side; a half-filled row is still deleted, and its sub-surfaces
// then stay as they are.
void OmbaseraDelytor(Utkast& grid, int row, char separator) {
  if (grid.Cell(kHuvudyta, row).empty()) return;
  const std::vector<int> delytor = DelytorUnder(grid, row);
  if (delytor.empty()) return;
  const std::optional<plat::Extended> uGammal = UVarde(grid, row, separator);
  const int huvudyta = HuvudytaOvan(grid, row);
  const std::optional<plat::Extended> uNy =
      huvudyta < 0 ? std::optional<plat::Extended>(0) : UVarde(grid, huvudyta, separator);
  if (!uGammal || !uNy) return;
  for (int r : delytor) {
    if (falt::ArDecimaltal(grid.Cell(kUVarde, r), separator))
      grid.Set(kUVarde, r, OmbaseradU(grid.Cell(kUVarde, r), *uGammal, *uNy, separator));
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
