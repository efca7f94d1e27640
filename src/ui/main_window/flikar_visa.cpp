// What each tab page loads and rebuilds when it has been shown.
#include <algorithm>
#include <string>
#include <vector>

#include "calc/infiltration.h"
#include "platform/application.h"
#include "platform/numbers.h"
#include "project/fel_post.h"
#include "project/projekt_fil.h"
#include "ui/main_window/grids/andring_grid.h"
#include "ui/main_window/grids/byggdel_grid.h"
#include "ui/main_window/grids/byggdelsval_grid.h"
#include "ui/main_window/main_window.h"

// One row per name from the first row of the building-part grid down to the first empty name.
void TForm1::ByggByggdelLista() {
  using namespace byggdelsval_grid;
  plat::StringGrid& lista = StringGrid4;
  lista.SetRowCount(kTomRader);
  lista.SetCell(kNamn, kForstaRad, "");
  for (int i = kForstaRad; !StringGrid3.Cell(byggdel_grid::kNamn, ByggdelRad(i)).empty(); ++i) {
    lista.SetRowCount(lista.RowCount() + 1);
    lista.SetCell(kNamn, i, StringGrid3.Cell(byggdel_grid::kNamn, ByggdelRad(i)));
  }
  KolumnBredd();
  lista.SetRowCount(lista.RowCount() - 1);
}

namespace {

void VisaIndataSidan(TForm1& f) {
  f.ByggByggdelLista();
  project::ProjektTillstand& p = f.Projekt;
  if (!p.FilTom && p.FilOppen && !p.RumNytt) {
    f.HamtaTransData(plat::StrToInt(f.Nummer.Text()), false);
    f.TotalEffektClick();
    p.DataChanges = false;
  }
  if (f.TilluftsTempRum.Text().empty()) f.TilluftsTempRum.SetText(f.TilluftsTempAllm.Text());
}

void VisaSammanstallning(TForm1& f) {
  plat::Application& app = f.Owner();
  // The new page is on screen before the views, which read every room, keep the user waiting.
  f.Update();
  app.SetCursor(plat::CursorShape::Hourglass);
  if (f.VisaResultatRadioGroup.ItemIndex() == -1) {
    f.VisaResultatRadioGroup.SetItemIndex(0);
    app.SetCursor(plat::CursorShape::Hourglass);
  }
  if (f.VisaResultatRadioGroup.ItemIndex() == 0) f.VisaIndata();
  else if (f.VisaResultatRadioGroup.ItemIndex() == 1) f.VisaResultat();
  app.SetCursor(plat::CursorShape::Default);
  const bool oppen = f.Projekt.FilOppen;
  f.SkrivUtSpeedButton.SetEnabled(oppen);
  f.SoekResultatSpeedButton.SetEnabled(oppen);
  f.EnergiSpeedButton.SetEnabled(oppen);
  f.CheckBox1.SetEnabled(oppen);
}

// Returns false when there is no error file; then nothing else is done for the page.
bool VisaFelmeddelande(TForm1& f) {
  const project::ProjektFil fil = f.ProjektFilen();
  // Without an open project its name says nothing: any such file is not this project's.
  if (!f.Projekt.FilOppen || !fil.Finns<project::FelPost>()) {
    f.FelUtskriftSpeedButton.SetEnabled(false);
    return false;
  }
  f.FelUtskriftSpeedButton.SetEnabled(fil.AntalPoster<project::FelPost>() > 0);
  return true;
}

// The general-changes grid: the present values of every building part beside the new values
// the user types, which stay as they are.
void VisaGenerellaAndringar(TForm1& f) {
  const bool oppen = f.Projekt.FilOppen;
  f.CalkSpeedButton.SetEnabled(oppen);
  using namespace andring_grid;
  plat::StringGrid& grid = f.StringGrid9;
  // Shrinking the grid would drop the new values typed in its rows; they belong to the row's
  // building part, so they are put back once the grid is rebuilt.
  std::vector<std::vector<std::string>> nya;
  for (int row = kForstaRad; row < grid.RowCount(); ++row) {
    std::vector<std::string>& rad = nya.emplace_back();
    for (int col = 0; col < byggdel_grid::kKolumner; ++col) rad.push_back(grid.Cell(Ny(col), row));
  }
  grid.SetRowCount(oppen ? kTomRader : kRaderVidStart);
  grid.SetCurrent(kNyNamn, kForstaRad);
  int sista = 0;
  for (int r = byggdel_grid::kForstaRad; r < f.StringGrid3.RowCount(); ++r) {
    if (f.StringGrid3.Cell(byggdel_grid::kNamn, r).empty()) continue;
    grid.SetRowCount(grid.RowCount() + 1);
    for (int col = 0; col < byggdel_grid::kKolumner; ++col)
      grid.SetCell(Bef(col), Rad(r), f.StringGrid3.Cell(col, r));
    sista = Rad(r);
  }
  // One data row per building part; a part below an empty row of the building-part grid
  // keeps its row.
  if (grid.RowCount() > kTomRader) grid.SetRowCount(std::max(grid.RowCount() - 1, sista + 1));
  for (std::size_t i = 0; i < nya.size(); ++i) {
    const int row = kForstaRad + static_cast<int>(i);
    if (row >= grid.RowCount()) break;
    for (std::size_t j = 0; j < nya[i].size(); ++j)
      grid.SetCell(Ny(static_cast<int>(j)), row, nya[i][j]);
  }
}

// The present values of the general changes, shown on every page.
void VisaBefintligaVarden(TForm1& f) {
  f.BefTempLuft.SetText(f.TilluftsTempAllm.Text());
  f.BefUteTemp.SetText(f.UteTempEdit.Text());
  switch (static_cast<calc::InfiltrationsMetod>(f.InfiltrationRadioGroup.ItemIndex())) {
    case calc::InfiltrationsMetod::Ingen:
      f.GroupBox28.SetEnabled(false);
      break;
    case calc::InfiltrationsMetod::Omsattning:
      f.BefOms.SetText(f.Infiltration.Text());
      f.GroupBox28.SetEnabled(true);
      break;
    case calc::InfiltrationsMetod::Fasad:
      f.BefOms.SetText(f.InfiltrationFoD.Text());
      f.GroupBox28.SetEnabled(true);
      break;
  }
}

}  // namespace

void TForm1::PageControl1Change() {
  if (!Projekt.FilOppen && PageControl1.ActivePage() != &TabSheet1) {
    Owner().Beep();
    Owner().ShowMessage("Ingen fil är vald.\rFör att kunna spara data måste en fil finnas");
  }
  if (Projekt.FelFunna) {
    PageControl1.SetActivePage(&TabSheet5);
    Projekt.FelFunna = false;
  }
  const plat::TabSheet* sida = PageControl1.ActivePage();
  if (sida == &TabSheet3) {
    VisaIndataSidan(*this);
  } else if (sida == &TabSheet4) {
    VisaSammanstallning(*this);
  } else if (sida == &TabSheet5) {
    if (!VisaFelmeddelande(*this)) return;
  } else if (sida == &TabSheet6) {
    VisaGenerellaAndringar(*this);
  }
  VisaBefintligaVarden(*this);
}
