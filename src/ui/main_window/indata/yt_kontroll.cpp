// The surface grid's red marks of missing required values, and the check that keeps the user
// in a room while red cells or red room sizes remain.
#include <algorithm>
#include <iterator>

#include "platform/application.h"
#include "ui/main_window/grids/yt_grid.h"
#include "ui/main_window/indata/yt_rader.h"
#include "ui/main_window/main_window.h"

using namespace yt_grid;

void TForm1::KontrollGrid1() {
  for (auto& column : ErrorCellsGrid1)
    for (bool& flag : column) flag = false;
  ErrorCell = false;
  const int last = std::min(StringGrid1.RowCount() - 1, kSistaRad);
  for (int row = kForstaRad; row <= last; ++row) {
    if (!Namngiven(StringGrid1, row)) continue;
    for (int col : {kBredd, kHojd, kUVarde, kTempInne, kTempUte}) {
      if (!StringGrid1.Cell(col, row).empty()) continue;
      ErrorCellsGrid1[col][row] = true;
      ErrorCell = true;
    }
  }
  StringGrid1.Repaint();
}

void TForm1::StringGrid1DrawCell(int ACol, int ARow, const plat::CellDrawState&,
                                 plat::CellPaint& Paint) {
  if (ACol < 0 || ACol >= std::ssize(ErrorCellsGrid1) || ARow < 0 ||
      ARow >= std::ssize(ErrorCellsGrid1[0]) || !ErrorCellsGrid1[ACol][ARow])
    return;
  Paint.fill = true;
  Paint.background = plat::colors::kRed;
  Paint.hideText = true;
}

bool TForm1::KontrollTransData() {
  bool result = true;
  KontrollGrid1();
  if (ErrorCell) {
    Owner().ShowMessage("Röda fält i \"ytor\"\rmåste åtgärdas före byte av rum");
    result = false;
  }
  if (InfiltrationRadioGroup.ItemIndex() == 1) {
    for (const plat::Edit* size : {&RumsLangd, &RumsBredd, &RumsHojd}) {
      if (size->BackColor() != plat::colors::kRed) continue;
      Owner().ShowMessage("Röda fält i \"rumsdata\"\rmåste åtgärdas före byte av rum");
      result = false;
      break;
    }
  }
  return result;
}
