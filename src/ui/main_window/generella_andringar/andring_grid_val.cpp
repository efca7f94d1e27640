// Choosing and painting the cells of the general-changes grid: the present values are shown
// for reference and cannot be chosen; only the new columns take typing.
#include "platform/colors.h"
#include "ui/main_window/grids/andring_grid.h"
#include "ui/main_window/main_window.h"

namespace {

bool ArBefintlig(int col) { return col % 2 == 0; }

}  // namespace

void TForm1::StringGrid9SelectCell(int ACol, int ARow, bool& CanSelect) {
  Grid9Kolumn = ACol;
  Grid9Rad = ARow;
  const int col = StringGrid9.Col();
  const int row = StringGrid9.Row();
  // A name is no number: its point or comma is left as typed, as on leaving the grid.
  if (col > andring_grid::kNyNamn)
    StringGrid9.SetCell(col, row, DecimalFormat(StringGrid9.Cell(col, row)));
  CanSelect = !ArBefintlig(ACol);
}

void TForm1::StringGrid9DrawCell(int ACol, int, const plat::CellDrawState&,
                                 plat::CellPaint& Paint) {
  if (!ArBefintlig(ACol)) return;
  Paint.fill = true;
  Paint.background = plat::colors::kButtonFace;
  Paint.setFontColor = true;
  Paint.fontColor = plat::colors::kMaroon;
}
