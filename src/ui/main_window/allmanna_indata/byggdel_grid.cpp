// Editing the project's building-part table: inserting and deleting rows, and tidying the
// number cells the user leaves.
#include "ui/main_window/grids/byggdel_grid.h"
#include "platform/application.h"
#include "platform/numbers.h"
#include "ui/main_window/grid_rader.h"
#include "ui/main_window/main_window.h"

using namespace byggdel_grid;

namespace {
// The name column is never rewritten: the surfaces find their part by its name.
bool Talkolumn(int col) { return col > kNamn; }
}  // namespace

void TForm1::InfogaByggdelSpeedButtonClick() {
  if (!StringGrid3.GridFocused()) return;
  int row = StringGrid3.Row();
  // At kRader rows, a named last row means the table is full; an unnamed last row is dropped to
  // make room for the new one.
  if (StringGrid3.RowCount() >= kRader) {
    if (!StringGrid3.Cell(kNamn, StringGrid3.RowCount() - 1).empty()) {
      Owner().ShowMessage("Det får finnas max " + plat::IntToStr(kMaxRader) + " Byggdelar");
      return;
    }
    StringGrid3.SetRowCount(StringGrid3.RowCount() - 1);
  }
  // Only on the first data row is the user asked: Yes inserts after the row above it, so the new
  // row comes first.
  if (row == kForstaRad &&
      Owner().MessageDlg("Skall rad läggas till före markerad rad?", plat::MsgIcon::Question,
                         plat::MsgButtons::YesNo) == plat::Answer::Yes)
    row = kForstaRad - 1;
  gridrader::InfogaEfter(StringGrid3, row);
  Projekt.DataChanges = true;
}

void TForm1::RaderaByggdelSpeedButtonClick() {
  if (!StringGrid3.GridFocused()) return;
  Owner().Beep();
  if (Owner().MessageDlg("Skall byggdelen raderas?", plat::MsgIcon::Question,
                         plat::MsgButtons::YesCancel) != plat::Answer::Yes)
    return;
  // With kTomRader rows or fewer nothing is deleted, even after the user answered Yes.
  if (StringGrid3.RowCount() <= kTomRader) return;
  gridrader::Radera(StringGrid3, StringGrid3.Row());
  Projekt.DataChanges = true;
}

void TForm1::StringGrid3SelectCell(int, int, bool& CanSelect) {
  // The grid's current cell is tidied through StringGrid3Exit before the selection goes through; a
  // selection is never refused.
  StringGrid3Exit();
  CanSelect = true;
}

void TForm1::StringGrid3SetEditText(int, int, const std::string&) { Projekt.DataChanges = true; }

void TForm1::StringGrid3Exit() {
  const int col = StringGrid3.Col();
  const int row = StringGrid3.Row();
  // Only columns after the name column are reformatted into the locale's decimal separator.
  if (Talkolumn(col)) StringGrid3.SetCell(col, row, DecimalFormat(StringGrid3.Cell(col, row)));
}

// Every data row is reformatted from column kUVarde to the last, regardless of which cell is
// current.
void TForm1::KontrollGrid3() {
  for (int row = kForstaRad; row < StringGrid3.RowCount(); ++row)
    for (int col = kUVarde; col < kKolumner; ++col)
      StringGrid3.SetCell(col, row, DecimalFormat(StringGrid3.Cell(col, row)));
}
