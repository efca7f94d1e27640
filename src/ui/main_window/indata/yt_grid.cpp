// Editing the surface grid: tidying the cell left, the part power of the row selected, one
// name per row, and one inside temperature for the whole room.
#include <exception>

#include "platform/errors.h"
#include "platform/utf8.h"
#include "ui/main_window/grids/yt_grid.h"
#include "ui/main_window/indata/yt_rader.h"
#include "ui/main_window/main_window.h"

using namespace yt_grid;

namespace {
// Names are never rewritten: a renamed part would no longer match its building part.
bool Talkolumn(int col) { return col >= kAntal; }
}  // namespace

void TForm1::StringGrid1SelectCell(int, int ARow, bool& CanSelect) {
  const int col = StringGrid1.Col();
  const int row = StringGrid1.Row();
  if (Talkolumn(col)) StringGrid1.SetCell(col, row, DecimalFormat(StringGrid1.Cell(col, row)));
  // A row that cannot be computed leaves the part power empty; the marks and the room's inside
  // temperature are still brought up to date before its error is shown.
  std::exception_ptr delEffektFel;
  try {
    EffektDelYta(ARow);
  } catch (const plat::PlatformError&) {
    DelEffekt.SetText("");
    delEffektFel = std::current_exception();
  }
  KontrollGrid1();
  if (col == kTempInne) {
    const std::string temp = plat::Utf8Left(StringGrid1.Cell(col, row), 5);
    if (!temp.empty()) {
      for (int r = kForstaRad; r < StringGrid1.RowCount(); ++r)
        if (!StringGrid1.Cell(kTempInne, r).empty()) StringGrid1.SetCell(kTempInne, r, temp);
      EffektKorrigering();
      TotalEffektClick();
    }
  }
  CanSelect = true;
  if (delEffektFel) std::rethrow_exception(delEffektFel);
}

void TForm1::StringGrid1SetEditText(int ACol, int ARow, const std::string&) {
  KontrollGrid1();
  Projekt.DataChanges = true;
  const int col = StringGrid1.Col();
  if (col == kDelyta && !StringGrid1.Cell(kHuvudyta, ARow).empty())
    StringGrid1.SetCell(kDelyta, ARow, "");
  if (col == kHuvudyta && !StringGrid1.Cell(kDelyta, ARow).empty())
    StringGrid1.SetCell(kHuvudyta, ARow, "");
  if (!Namngiven(StringGrid1, ARow)) StringGrid1.SetCell(ACol, ARow, "");
}

void TForm1::StringGrid1Enter() {
  if (StringGrid1.Col() == kDelyta && StringGrid1.Row() == kForstaRad)
    StringGrid1.SetCurrent(kHuvudyta, kForstaRad);
}

void TForm1::StringGrid1Exit() {
  const int col = StringGrid1.Col();
  const int row = StringGrid1.Row();
  if (Talkolumn(col)) StringGrid1.SetCell(col, row, DecimalFormat(StringGrid1.Cell(col, row)));
  KontrollGrid1();
}

void TForm1::StringGrid1MouseDown(plat::MouseButton, int, int) {}
