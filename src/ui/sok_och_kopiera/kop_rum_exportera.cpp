// Copying the chosen source room into the room shown on the main window's "Indata" page. The
// copy saves nothing: it fills the page's controls, whose change handlers run as for typing,
// and the room is written when the user leaves it.
#include <algorithm>
#include <optional>
#include <string>

#include "calc/infiltration.h"
#include "platform/application.h"
#include "platform/numbers.h"
#include "ui/main_window/grids/yt_grid.h"
#include "ui/main_window/indata/radiator_rader.h"
#include "ui/main_window/indata/rums_falt.h"
#include "ui/main_window/main_window.h"
#include "ui/sok_och_kopiera/kop_rum.h"

using project::IndataPost;

// Showing the room page reads the room from its record again, which would drop a copy made
// while another page is shown; so the copy waits for that page. The source is read again,
// and its temperature system compared again, since the source or the main window's
// temperatures may have changed since the rooms were listed.
void TKopRum::ExporteraSpeedButton1Click() {
  TForm1& f = *windows_.Form1;
  if (!f.Projekt.FilOppen) {
    Owner().ShowMessage("Ingen fil är vald.\rFör att kunna spara data måste en fil finnas");
    return;
  }
  if (f.PageControl1.ActivePage() != &f.TabSheet3) {
    Owner().ShowMessage("Visa sidan \"Indata\" före kopiering av rum");
    return;
  }
  if (ValdRad < 1 || ValdRad > antalRum_) {
    Owner().ShowMessage("Markera vilket rum som ska kopieras");
    return;
  }
  IndataPost allmant;
  if (const std::optional<std::string> notis = LasKallansAllmanna(allmant)) {
    Owner().ShowMessage(*notis);
    return;
  }
  const IndataPost rum = KallFil().LasRum(ValdRad);
  const bool samma = SammaSystem(allmant);
  if (SammaTempSystem && !samma) Owner().ShowMessage(kTempNotis);
  SammaTempSystem = samma;
  if (!f.StringGrid1.Cell(yt_grid::kHuvudyta, yt_grid::kForstaRad).empty() &&
      Owner().MessageDlg("Ska befintliga data ersättas?", plat::MsgIcon::Warning,
                         plat::MsgButtons::YesNo) != plat::Answer::Yes)
    return;
  KopieraTillRumssidan(rum, SammaTempSystem);
}

void TKopRum::KopieraTillRumssidan(const IndataPost& rum, bool medRadiatorer) {
  TForm1& f = *windows_.Form1;
  f.Info.SetText(rum.Info());
  for (const rums_falt::Falt& falt : rums_falt::kDecimalFalt)
    (f.*falt.edit).SetText(f.DecimalFormat((rum.*falt.get)()));
  if (static_cast<calc::InfiltrationsMetod>(f.InfiltrationRadioGroup.ItemIndex()) ==
      calc::InfiltrationsMetod::Fasad)
    f.RumsHojd.SetText(plat::IntToStr(rum.LopmeterKarm()));
  else f.RumsHojd.SetText(f.DecimalFormat(rum.RumsHojd()));
  f.InfiltrationRadioGroupExit();
  f.Uteluftdon.SetChecked(rum.Uteluftdon());

  // Every slot is copied, the empty ones clearing the rows shown; the grid grows to the last
  // surface copied so that none lies beyond its rows.
  int sista = 0;
  for (int k = 1; k <= IndataPost::kYtor; ++k)
    if (!rum.Huvudyta(k).empty() || !rum.Delyta(k).empty()) sista = k;
  if (sista > 0)
    f.StringGrid1.SetRowCount(std::max(f.StringGrid1.RowCount(), yt_grid::Rad(sista) + 1));
  for (int k = 1; k <= IndataPost::kYtor; ++k) {
    for (const grids::PostKolumn& c : yt_grid::kPost) {
      const std::string text = (rum.*c.get)(k);
      f.StringGrid1.SetCell(c.kolumn, yt_grid::Rad(k), c.decimal ? f.DecimalFormat(text) : text);
    }
  }
  f.KontrollGrid1();

  // Radiator outputs are rated for their project's temperatures and are not re-rated here:
  // under another system the room keeps the radiators shown.
  if (medRadiatorer) radiator_rader::VisaVarjePlats(f, rum);
  f.Projekt.DataChanges = true;
  f.KolumnBredd();
  f.TotalEffektClick();
}
