// The headings of the main window's grids, written again at every activation.
#include "ui/main_window/main_window.h"

namespace {
void Rubriker(plat::StringGrid& grid, int row, std::initializer_list<const char*> texts) {
  int col = 0;
  for (const char* t : texts) grid.SetCell(col++, row, t);
}
}  // namespace

void TForm1::FormActivate() {
  VisaMaterial();
  Label33.SetCaption("m²");
  TotalGolvYta.SetHint("För redovisning av\reffekt/energi per m²\rom det ej finns inmatade innerytor\rutan energibehov");

  Rubriker(StringGrid1, 0, {"Namn byggdel", "Namn byggdel", "Antal", "Bredd", "Höjd/längd", "u-värde", "Temp", "Temp", "Påslag"});
  Rubriker(StringGrid1, 1, {"Huvudyta", "Delyta", "st", "m", "m", "W/m2", "inne", "ute", "%"});
  Rubriker(StringGrid3, 0, {"Namn byggdel", "u-värde", "Bredd", "Höjd/längd", "Temp.", "Temp.", "Påslag"});
  Rubriker(StringGrid3, 1, {"", "W/m2", "m", "m", "inne", "ute", "%"});
  Rubriker(StringGrid5, 0, {"Beteckning", "Höjd", "Bredd", "Effekt W", "Max W", "", "", "", "", ""});
  for (int col = 5; col <= 9; ++col) StringGrid5.SetColWidth(col, 0);
  Rubriker(StringGrid6, 0, {"Nr", "Rumsnamn", "Felmeddelande"});
  // Listed errors keep their rows: every message box activates the window again.
  if (StringGrid6.Cell(0, 1).empty()) StringGrid6.SetRowCount(2);
  Rubriker(StringGrid8, 0, {"Material", "st"});
  Rubriker(StringGrid9, 0, {"Bef", "Nytt", "Bef", "Nytt", "Bef", "Ny", "Bef", "Ny", "Bef", "Ny", "Bef", "Ny", "Bef", "Nytt"});
  Rubriker(StringGrid9, 1, {"Namn byggdel", "Namn byggdel", "u-värde", "u-värde", "Bredd", "Bredd", "Höjd/längd",
                            "Höjd/längd", "Temp.", "Temp.", "Temp.", "Temp.", "Påslag", "Påslag"});
  Rubriker(StringGrid9, 2, {"", "", "W/m2", "W/m2", "m", "m", "m", "m", "inne", "inne", "ute", "ute", "%", "%"});
}
