// The radiator grid's own events: only the chosen output may be selected and typed, a
// chosen output is checked as it is typed, and the selected radiator may be deleted.
#include <optional>

#include "platform/application.h"
#include "platform/numbers.h"
#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/grids/radiator_grid.h"
#include "ui/main_window/main_window.h"

using namespace radiator_grid;

void TForm1::StringGrid5SelectCell(int ACol, int, bool& CanSelect) { CanSelect = ACol == kEffekt; }

void TForm1::StringGrid5Enter() { StringGrid5.SetCol(kEffekt); }

void TForm1::StringGrid5SetEditText(int, int ARow, const std::string&) {
  const std::string max = StringGrid5.Cell(kMaxEffekt, ARow);
  if (max.empty()) StringGrid5.SetCell(kEffekt, ARow, "");
  const std::string vald = StringGrid5.Cell(kEffekt, ARow);
  if (!vald.empty()) {
    // Refused as it is typed, so the sum and the drawing only ever meet whole numbers.
    const std::optional<std::int32_t> effekt = falt::Heltal(vald);
    if (!effekt) {
      Owner().Beep();
      Owner().MessageDlg("Endast heltal tillåtna", plat::MsgIcon::None, plat::MsgButtons::Ok);
      StringGrid5.SetCell(kEffekt, ARow, "");
    } else if (*effekt > plat::StrToInt(max) && !Uteluftdon.Checked()) {
      Owner().Beep();
      Owner().MessageDlg("Egen vald effekt får ej vara större än max effekt", plat::MsgIcon::None,
                         plat::MsgButtons::Ok);
      StringGrid5.SetCell(kEffekt, ARow, "");
    }
  }
  Projekt.DataChanges = true;
}

void TForm1::RaderaRadiatorSpeedButtonClick() {
  if (!StringGrid5.GridFocused()) return;
  const int rad = StringGrid5.Row();
  // The spare row holds no radiator; deleting it would leave the grid without one.
  if (StringGrid5.Cell(kBeteckning, rad).empty()) return;
  Owner().Beep();
  if (Owner().MessageDlg("Skall radiatorn raderas?", plat::MsgIcon::Question,
                         plat::MsgButtons::YesCancel) != plat::Answer::Yes)
    return;
  const int sista = StringGrid5.RowCount() - 1;
  // A full grid has no spare row: its last row becomes the spare one.
  const bool full = !StringGrid5.Cell(kBeteckning, sista).empty();
  for (int row = rad; row < sista; ++row)
    for (int col = 0; col < kKolumner; ++col)
      StringGrid5.SetCell(col, row, StringGrid5.Cell(col, row + 1));
  falt::TomRad(StringGrid5, sista);
  if (!full) StringGrid5.SetRowCount(sista);
  Projekt.DataChanges = true;
}
