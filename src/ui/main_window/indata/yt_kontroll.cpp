// The surface grid's red marks of missing or faulty values, and the check that keeps the user
// in a room while red cells or red room sizes remain.
#include <algorithm>
#include <iterator>
#include <string>

#include "platform/application.h"
#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/grids/yt_grid.h"
#include "ui/main_window/indata/yt_rader.h"
#include "ui/main_window/main_window.h"

using namespace yt_grid;

namespace {

// A cell is faulty when the room's transmission could not convert it: a text that is no
// number is as faulty as a missing value, and what passes here also computes. The sizes and
// the U-value are tidied before they are converted, the rest is taken as it stands; the count
// and the surcharge may be left out, and the count is a whole number.
bool Felaktig(const TForm1& f, int col, const std::string& text) {
  const char sep = f.Separator();
  switch (col) {
    case kAntal:
      return !text.empty() && !falt::ArHeltal(text);
    case kPaslag:
      return !text.empty() && !falt::ArDecimaltal(text, sep);
    case kBredd:
    case kHojd:
    case kUVarde:
      return text.empty() || !falt::ArDecimaltal(f.DecimalFormat(text), sep);
    default:
      return text.empty() || !falt::ArDecimaltal(text, sep);
  }
}

}  // namespace

void TForm1::KontrollGrid1() {
  for (auto& column : ErrorCellsGrid1)
    for (bool& flag : column) flag = false;
  ErrorCell = false;
  const int last = std::min(StringGrid1.RowCount() - 1, kSistaRad);
  for (int row = kForstaRad; row <= last; ++row) {
    if (!Namngiven(StringGrid1, row)) continue;
    for (int col : {kAntal, kBredd, kHojd, kUVarde, kTempInne, kTempUte, kPaslag}) {
      if (!Felaktig(*this, col, StringGrid1.Cell(col, row))) continue;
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
  // A word that is no number is red too, and the user must see what is wrong with it: black
  // reads on the red (contrast 5.3:1, where white gives 4:1), whatever the desktop's text colour.
  Paint.setFontColor = true;
  Paint.fontColor = plat::colors::kBlack;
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
