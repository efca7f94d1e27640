// The outdoor-air vent behind a room's radiators: with one, a chosen output may lie above the
// radiator's maximum output; switching it off removes such outputs once the user agrees.
#include <vector>

#include "platform/application.h"
#include "platform/colors.h"
#include "platform/numbers.h"
#include "ui/main_window/grids/radiator_grid.h"
#include "ui/main_window/main_window.h"

using namespace radiator_grid;

void TForm1::UteluftdonClick() {
  // The chosen outputs' colours depend on the vent.
  StringGrid5.Repaint();
  if (Uteluftdon.Checked()) {
    Uteluftdon.SetFontColor(plat::colors::kGreen);
  } else {
    Uteluftdon.SetFontColor(plat::colors::kNavy);
    UteluftDonKontroll();
  }
  Projekt.DataChanges = true;
}

void TForm1::UteluftDonKontroll() {
  std::vector<int> overMax;
  for (int row = kForstaRad; row < StringGrid5.RowCount(); ++row) {
    const std::string vald = StringGrid5.Cell(kEffekt, row);
    const std::string max = StringGrid5.Cell(kMaxEffekt, row);
    if (!vald.empty() && !max.empty() && plat::StrToInt(vald) > plat::StrToInt(max))
      overMax.push_back(row);
  }
  if (overMax.empty()) return;
  Owner().Beep();
  if (Owner().MessageDlg("Skall effekt (rödmarkerad)\rsom överstiger max effekt raderas?",
                         plat::MsgIcon::Question, plat::MsgButtons::YesNo) == plat::Answer::No) {
    Uteluftdon.SetChecked(true);
    return;
  }
  for (int row : overMax) StringGrid5.SetCell(kEffekt, row, "");
}
