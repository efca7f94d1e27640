// The choice between the summary's input and result views: each sets up the grid's columns
// and headings before it builds.
#include <array>
#include <string>
#include <vector>

#include "calc/infiltration.h"
#include "platform/application.h"
#include "ui/main_window/grids/summa_grid.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/timglas.h"

using namespace summa_grid;

namespace {

using Rubrik = std::array<const char*, 2>;  // heading row 0 above row 1

// Writes heading rows 0 and 1, column c from rubriker[c]; columns past the list's end are left as
// they are.
void SkrivRubriker(plat::StringGrid& grid, const std::vector<Rubrik>& rubriker) {
  for (std::size_t c = 0; c < rubriker.size(); ++c)
    for (int rad = 0; rad < 2; ++rad)
      grid.SetCell(static_cast<int>(c), rad, rubriker[c][static_cast<std::size_t>(rad)]);
}

}  // namespace

void TForm1::VisaResultatRadioGroupClick() {
  // The Timglas is held while the view is built and the hint printed, and it ends with this scope.
  const Timglas timglas(Owner());
  // Index 0 is the input view and 1 the result view; any other index builds nothing but still
  // prints the hint.
  if (VisaResultatRadioGroup.ItemIndex() == 0) VisaIndataGrid();
  else if (VisaResultatRadioGroup.ItemIndex() == 1) VisaResultatGrid();
  PrintHint();
}

void TForm1::NollStaellGrid2() {
  // Dropping the rows empties them at once, however many; the row count stays as it was.
  const int rader = StringGrid2.RowCount();
  StringGrid2.SetRowsFrom(kForstaRad, {});
  StringGrid2.SetRowCount(rader);
}

void TForm1::VisaIndataGrid() {
  // The column count is set first, so the clearing and the headings that follow cover this view's
  // columns.
  StringGrid2.SetColCount(kIndataKolumner);
  NollStaellGrid2();
  // When no infiltration method is chosen, the infiltration heading reads "inget".
  const bool ingen =
      InfiltrationRadioGroup.ItemIndex() == static_cast<int>(calc::InfiltrationsMetod::Ingen);
  // Headings are given in column order, the entry at index c heading column c; the first column
  // has none.
  SkrivRubriker(StringGrid2, {{"", ""},
                              {"Antal", "lika"},
                              {"Rumsnamn", ""},
                              {"Huvudytor", "Beteckning"},
                              {"Delytor", "Beteckning"},
                              {"Antal", "st"},
                              {"Bredd", "m"},
                              {"Höjd", "m"},
                              {"U-värde", "W/m²"},
                              {"Temp", "inne"},
                              {"Temp", "ute"},
                              {"Påslag", "%"},
                              {"Tilluft", "l/s, °C"},
                              {"Infiltration", ingen ? "inget" : "l/s"},
                              {"Rumsmått", ""},
                              {"Info", ""}});
  // Widths are set for the headings before the rows are built.
  KolumnBredd();
  VisaIndata();
}

void TForm1::VisaResultatGrid() {
  StringGrid2.SetColCount(kResultatKolumner);
  NollStaellGrid2();
  // The infiltration heading stands even when no method is chosen; the result rows then leave that
  // column empty.
  SkrivRubriker(StringGrid2, {{"", ""},
                              {"Antal", "lika"},
                              {"Rumsnamn", ""},
                              {"Transmissions-", "effekt W"},
                              {"Infiltrations-", "effekt W"},
                              {"Tillufts-", "effekt W"},
                              {"Total", "effekt W"},
                              {"Dim", "%"},
                              {"Radiator effekt", "vald  (max) W"},
                              {"Radiatorval, #=uteluftdon", "Typ, vald effekt, (max effekt)"}});
  KolumnBredd();
  // Without an open file nothing is built, leaving only the headings; a failed build raises its
  // error after the headings are written.
  VisaResultat();
}
