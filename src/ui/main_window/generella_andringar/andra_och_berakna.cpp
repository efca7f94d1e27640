// "Ändra och &Beräkna": the new values of the general changes put into the whole project once
// the user has confirmed them, the radiators re-rated and checked in the same pass, and the
// page refilled.
#include <optional>
#include <string>

#include "platform/application.h"
#include "platform/colors.h"
#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/generella_andringar/nya_varden.h"
#include "ui/main_window/grids/andring_grid.h"
#include "ui/main_window/main_window.h"

using namespace andring_grid;

namespace {

// True as soon as any new-value cell of any data row holds text; the present columns are not read,
// and a grid with no data rows gives false.
bool NyttIGrid(const plat::StringGrid& grid) {
  for (int row = kForstaRad; row < grid.RowCount(); ++row)
    for (int col = 0; col < byggdel_grid::kKolumner; ++col)
      if (!grid.Cell(Ny(col), row).empty()) return true;
  return false;
}

}  // namespace

// With no new outdoor temperature typed there is nothing to match. Otherwise the typed value, once
// formatted, must equal a new or a present outdoor temperature in some row: "-18" passes if any
// row's present value formats as "-18".
bool TForm1::TestUteTemperaturOK() {
  const std::string ny = DecimalFormat(NyUteTemp.Text());
  if (ny.empty()) return true;
  for (int row = kForstaRad; row < StringGrid9.RowCount(); ++row)
    if (DecimalFormat(StringGrid9.Cell(kNyTempUte, row)) == ny ||
        DecimalFormat(StringGrid9.Cell(kBefTempUte, row)) == ny)
      return true;
  return false;
}

void TForm1::CalkSpeedButtonClick() {
  plat::Application& app = Owner();
  // The last chosen grid cell is formatted before the checks below read the grid.
  StringGrid9Exit();
  // The button takes no focus, so a value still being typed has not been left yet.
  NyOmsExit();
  if (NyTempLuft.Text().empty() && NyUteTemp.Text().empty() && NyOms.Text().empty() &&
      !NyttIGrid(StringGrid9)) {
    app.Beep();
    app.ShowMessage("Inga ändringar finns");
    return;
  }
  // A field marked red by its own check stops the pass before anything is asked or written.
  for (const plat::Edit* e : {&NyTempLuft, &NyUteTemp, &NyOms}) {
    if (e->BackColor() != plat::colors::kRed) continue;
    app.Beep();
    app.ShowMessage("Fel finns i rödmarkerade fält.\rInga ändringar görs");
    return;
  }
  if (const std::optional<std::string> fel =
          generella::FelINyaVarden(*this, generella::LasNyaVarden(*this))) {
    app.Beep();
    app.ShowMessage(*fel);
    return;
  }
  app.Beep();
  if (app.MessageDlg("Detta ändrar data i filen \r" + Projekt.ProjektFilNamn + "\r" +
                         "och nya transmissionsdata beräknas." + "\r" +
                         "Skall ändring och beräkning göras?",
                     plat::MsgIcon::Warning, plat::MsgButtons::YesNo) != plat::Answer::Yes)
    return;
  // Checked only after the user has said yes, and still before any data is changed.
  if (!TestUteTemperaturOK()) {
    app.Beep();
    app.ShowMessage(
        "Utetemperatur för infiltration stämmer ej med\rutetemperatur för byggdelar\r"
        "Ingen ändring görs");
    return;
  }

  app.SetCursor(plat::CursorShape::Hourglass);
  // The result tells whether the radiators still suffice. A false result does not undo the change;
  // it only adds the message below.
  const bool radiatorerRacker = TransDataChange();
  app.SetCursor(plat::CursorShape::Default);

  // The typed values are cleared only after a pass that has run, so a refused pass leaves them in
  // place to be corrected.
  falt::TomFran(StringGrid9, kForstaRad);
  NyTempLuft.SetText("");
  NyUteTemp.SetText("");
  NyOms.SetText("");
  if (!radiatorerRacker) {
    app.Beep();
    app.ShowMessage("Radiatoreffekt räcker ej till\ri rum som redovisas under felmeddelanden");
  }
  // Refills the page from the changed data. The two flags then make leaving the tab save the
  // general input and blank the annual energy shown.
  PageControl1Change();
  Projekt.DataSparad = true;
  Projekt.DataChanges = true;
}
