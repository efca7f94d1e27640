// The headings of the main window's grids, written again at every activation.
#include "ui/main_window/grids/fel_grid.h"
#include "ui/main_window/grids/radiator_grid.h"
#include "ui/main_window/main_window.h"

namespace {
// Row by row from the top, each from the first column.
void Rubriker(plat::StringGrid& grid,
              std::initializer_list<std::initializer_list<const char*>> rader) {
  // Each list fills one row from column 0. Cells past a row's list keep what they held.
  int row = 0;
  for (const auto& texts : rader) {
    int col = 0;
    for (const char* t : texts) grid.SetCell(col++, row, t);
    ++row;
  }
}
}  // namespace

// The headings are written again at each activation. The material list is shown before them.
void TForm1::FormActivate() {
  VisaMaterial();
  Label33.SetCaption("m²");
  TotalGolvYta.SetHint(
      "För redovisning av\reffekt/energi per m²\rom det ej finns inmatade innerytor\rutan "
      "energibehov");

  // Two heading rows: names above, units below. The surface grid's data therefore starts on row 2.
  Rubriker(StringGrid1, {{"Namn byggdel", "Namn byggdel", "Antal", "Bredd", "Höjd/längd", "u-värde",
                          "Temp", "Temp", "Påslag"},
                         {"Huvudyta", "Delyta", "st", "m", "m", "W/m2", "inne", "ute", "%"}});
  Rubriker(StringGrid3,
           {{"Namn byggdel", "u-värde", "Bredd", "Höjd/längd", "Temp.", "Temp.", "Påslag"},
            {"", "W/m2", "m", "m", "inne", "ute", "%"}});
  // The columns from the water volume on get empty headings, and the loop below hides them by
  // giving them zero width.
  Rubriker(StringGrid5, {{"Beteckning", "Höjd", "Bredd", "Effekt W", "Max W", "", "", "", "", ""}});
  for (int col = radiator_grid::kForstaDoldaKolumn; col < radiator_grid::kKolumner; ++col)
    StringGrid5.SetColWidth(col, 0);
  // When no error is listed, the grid is cut to the heading and one empty row, which is 2 rows.
  Rubriker(StringGrid6, {{"Nr", "Rumsnamn", "Felmeddelande"}});
  // Listed errors keep their rows: every message box activates the window again.
  if (StringGrid6.Cell(fel_grid::kNr, fel_grid::kForstaRad).empty())
    StringGrid6.SetRowCount(fel_grid::kTomRader);
  Rubriker(StringGrid8, {{"Material", "st"}});
  // Three heading rows of present and new pairs, in the order of the change grid's columns. Its
  // data starts on row 3.
  Rubriker(StringGrid9,
           {{"Bef", "Nytt", "Bef", "Nytt", "Bef", "Ny", "Bef", "Ny", "Bef", "Ny", "Bef", "Ny",
             "Bef", "Nytt"},
            {"Namn byggdel", "Namn byggdel", "u-värde", "u-värde", "Bredd", "Bredd", "Höjd/längd",
             "Höjd/längd", "Temp.", "Temp.", "Temp.", "Temp.", "Påslag", "Påslag"},
            {"", "", "W/m2", "W/m2", "m", "m", "m", "m", "inne", "inne", "ute", "ute", "%", "%"}});
}
