// Building a room's surfaces by dragging a building-part name from the list "Byggdelsval"
// onto a name cell of the surface grid: the main-surface column makes a main surface, the
// sub-surface column a sub-surface whose U-value is stored as its difference from the main
// surface above it.
#include "platform/numbers.h"
#include "ui/main_window/grids/byggdel_grid.h"
#include "ui/main_window/grids/byggdelsval_grid.h"
#include "ui/main_window/grids/yt_grid.h"
#include "ui/main_window/indata/yt_rader.h"
#include "ui/main_window/main_window.h"

using namespace ytor;
using namespace yt_grid;

namespace {
// One building-part row as text, so its values reach the surface grid unconverted.
struct Byggdel {
  std::string namn, uVarde, bredd, hojd, tempInne, tempUte, paslag;
};

// Row is a row of the building-part grid StringGrid3, not of the choice list; callers map it with
// byggdelsval_grid::ByggdelRad.
Byggdel LasByggdel(const plat::StringGrid& grid, int row) {
  return {grid.Cell(byggdel_grid::kNamn, row),     grid.Cell(byggdel_grid::kUVarde, row),
          grid.Cell(byggdel_grid::kBredd, row),    grid.Cell(byggdel_grid::kHojd, row),
          grid.Cell(byggdel_grid::kTempInne, row), grid.Cell(byggdel_grid::kTempUte, row),
          grid.Cell(byggdel_grid::kPaslag, row)};
}

// An empty surcharge becomes "0", so a surface row always has a number in kPaslag: "" gives "0",
// "10" stays "10".
std::string PaslagEllerNoll(const Byggdel& del) { return del.paslag.empty() ? "0" : del.paslag; }

// A sub-surface takes the surcharge and temperatures of its main surface, and stores its
// U-value less the main surface's. Without a main surface above it keeps its own values.
void AnpassaDelyta(Utkast& grid, int row, char separator) {
  // A negative result means there is no main surface above this row, and the sub-surface then
  // keeps the part's own U-value and temperatures.
  const int huvudyta = HuvudytaOvan(grid, row);
  if (huvudyta < 0) return;
  // The difference is read before kUVarde is overwritten. Example: a sub-surface with 1.2 under a
  // main surface with 0.3 is stored as 0.9.
  const plat::Extended skillnad = plat::StrToFloat(grid.Cell(kUVarde, row), separator) -
                                  plat::StrToFloat(grid.Cell(kUVarde, huvudyta), separator);
  grid.Set(kPaslag, row, grid.Cell(kPaslag, huvudyta));
  grid.Set(kUVarde, row, plat::FloatToStr(plat::Checked(skillnad), separator));
  grid.Set(kTempInne, row, grid.Cell(kTempInne, huvudyta));
  grid.Set(kTempUte, row, grid.Cell(kTempUte, huvudyta));
}

// Fills an empty name cell. A non-first row whose inside temperature is empty takes the first data
// row's; in every other case the part's value replaces it. Example: row 4 empty and row 2 at "20"
// gives "20".
void NyYta(Utkast& grid, int col, int row, const Byggdel& del, char separator) {
  const std::string tempInne = grid.Cell(kTempInne, row).empty() && row > kForstaRad
                                   ? grid.Cell(kTempInne, kForstaRad)
                                   : del.tempInne;
  grid.Set(col, row, del.namn);
  grid.Set(kAntal, row, "1");
  grid.Set(kBredd, row, del.bredd);
  grid.Set(kHojd, row, del.hojd);
  grid.Set(kUVarde, row, del.uVarde);
  grid.Set(kTempInne, row, tempInne);
  grid.Set(kTempUte, row, del.tempUte);
  grid.Set(kPaslag, row, PaslagEllerNoll(del));
  // Runs after every value is written, so AnpassaDelyta reads the part's U-value from the row
  // itself.
  if (col == kDelyta) AnpassaDelyta(grid, row, separator);
}

// The row's U-value and temperatures are read before anything is overwritten: the old U rebases
// the sub-surfaces below, and the inside temperature is kept.
void ErsattYta(Utkast& grid, int col, int row, const Byggdel& del, char separator) {
  const std::string uGammal = grid.Cell(kUVarde, row);
  const std::string tempInne = grid.Cell(kTempInne, row);
  const std::string tempUte = grid.Cell(kTempUte, row);
  grid.Set(col, row, del.namn);
  if (grid.Cell(kAntal, row).empty()) grid.Set(kAntal, row, "1");
  if (col == kDelyta) {
    // Sizes change only for a sub-surface. A part giving both width and height sets both;
    // otherwise each is filled only where the row is empty. A main surface keeps its own sizes.
    const bool bada = !del.bredd.empty() && !del.hojd.empty();
    if (bada || grid.Cell(kBredd, row).empty()) grid.Set(kBredd, row, del.bredd);
    if (bada || grid.Cell(kHojd, row).empty()) grid.Set(kHojd, row, del.hojd);
  }
  grid.Set(kUVarde, row, del.uVarde);
  grid.Set(kTempInne, row, tempInne);
  // The part's outside temperature wins unless it is empty.
  grid.Set(kTempUte, row, del.tempUte.empty() ? tempUte : del.tempUte);
  grid.Set(kPaslag, row, PaslagEllerNoll(del));
  if (col == kHuvudyta) {
    // Each sub-surface under a replaced main surface takes its new surcharge and the temperatures
    // read before the drop, and OmbaseradU moves its stored U-difference from the old main U-value
    // to the new one.
    const std::vector<int> delytor = DelytorUnder(grid, row);
    if (delytor.empty()) return;
    const plat::Extended fran = plat::StrToFloat(uGammal, separator);
    const plat::Extended till = plat::StrToFloat(del.uVarde, separator);
    for (int r : delytor) {
      grid.Set(kPaslag, r, grid.Cell(kPaslag, row));
      grid.Set(kUVarde, r, OmbaseradU(grid.Cell(kUVarde, r), fran, till, separator));
      grid.Set(kTempInne, r, tempInne);
      grid.Set(kTempUte, r, tempUte);
    }
  } else {
    AnpassaDelyta(grid, row, separator);
  }
}
}  // namespace

// DragRad is recorded on every press, even -1 or an empty row, and StringGrid1DragDrop reads it
// again. A drag starts only on a row that names a part.
void TForm1::StringGrid4MouseDown(plat::MouseButton, int X, int Y) {
  int col = -1;
  int row = -1;
  StringGrid4.MouseToCell(X, Y, col, row);
  DragRad = row;
  if (row >= 0 && !StringGrid4.Cell(byggdelsval_grid::kNamn, row).empty()) StringGrid4.BeginDrag();
}

// A row is either a main surface or a sub-surface, never both: a name column is accepted only
// while the other name column of that row is empty, on a data row, from the focused list.
void TForm1::StringGrid1DragOver(plat::Control& Source, int X, int Y, bool& Accept) {
  int col = -1;
  int row = -1;
  StringGrid1.MouseToCell(X, Y, col, row);
  Accept = &Source == &StringGrid4 && StringGrid4.GridFocused() && row >= kForstaRad &&
           ((col == kHuvudyta && StringGrid1.Cell(kDelyta, row).empty()) ||
            (col == kDelyta && StringGrid1.Cell(kHuvudyta, row).empty()));
}

void TForm1::StringGrid1DragDrop(plat::Control&, int X, int Y) {
  int col = -1;
  int row = -1;
  StringGrid1.MouseToCell(X, Y, col, row);
  // The cell checks are repeated here, because the drop handler does not rely on the earlier
  // acceptance.
  if (row < kForstaRad || (col != kHuvudyta && col != kDelyta)) return;
  // The list may have been rebuilt since the press: a row that no longer names a part is ignored.
  if (DragRad < 0 || DragRad >= StringGrid4.RowCount() ||
      StringGrid4.Cell(byggdelsval_grid::kNamn, DragRad).empty())
    return;
  const Byggdel del = LasByggdel(StringGrid3, byggdelsval_grid::ByggdelRad(DragRad));

  Utkast grid(StringGrid1);
  // An empty name cell makes a new surface; a named one is replaced in place.
  if (grid.Cell(col, row).empty()) NyYta(grid, col, row, del, Separator());
  else ErsattYta(grid, col, row, del, Separator());
  // Skriv comes before the row count and Namngiven are read below.
  grid.Skriv();
  Projekt.DataChanges = true;

  // Keeps one empty row to drop on while there is room. Example: with kForstaRad 2 and 9 rows,
  // last is 8 and there are 7 data rows, so a named last row grows the grid to 10 rows.
  const int last = StringGrid1.RowCount() - 1;
  if (last - kForstaRad + 1 < kMaxRader && grid.Namngiven(last)) {
    StringGrid1.SetRowCount(last + 2);
    StringGrid1.SetRow(last + 1);
  }
  KontrollGrid1();
}
