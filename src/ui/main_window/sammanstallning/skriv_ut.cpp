// "&Print" on the "Sammanställning" page: the report the page's choice names, on the printer
// chosen in the printer set-up dialog, under the hourglass.
#include "platform/application.h"
#include "reports/skriv_ut_indata.h"
#include "reports/skriv_ut_materialmangd.h"
#include "reports/skriv_ut_resultat.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/timglas.h"

void TForm1::SkrivUtSpeedButtonClick() {
  // With no open project there is nothing to print, so the click does nothing.
  if (!Projekt.FilOppen) return;
  plat::Application& app = Owner();
  // This follows the same order as the branches below: a ticked Mängd box wins over the view
  // choice.
  const char* rapport = CheckBox1.Checked()                       ? "Materialmängd"
                        : VisaResultatRadioGroup.ItemIndex() == 0 ? "Indata"
                                                                  : "Resultat";
  // A false result from the printer choice ends the click before any hourglass is shown.
  if (!Skrivarval(rapport)) return;
  if (CheckBox1.Checked()) {
    const Timglas timglas(app);
    reports::SkrivUtMaterialmangd(app.GetBackend().GetPrinter(), UtskriftsVal());
    // Without this return, a view report would print as well, since the checks below ignore the
    // Mängd box.
    return;
  }
  if (VisaResultatRadioGroup.ItemIndex() == 0) {
    const Timglas timglas(app);
    reports::SkrivUtIndata(
        app.GetBackend().GetPrinter(), UtskriftsVal(),
        {InfiltrationRadioGroup.ItemIndex(), TilloppTempSpinEdit.Text(), ReturTempSpinEdit.Text(),
         RumsTempSpinEdit.Text(), YearMedelTemp.Text(), HeatTo.Text(), Separator()});
  }
  // This passes the lines Memo1 and kWhYear show now, so the printout carries the last computed
  // annual energy.
  if (VisaResultatRadioGroup.ItemIndex() == 1) {
    const Timglas timglas(app);
    reports::SkrivUtResultat(
        app.GetBackend().GetPrinter(), UtskriftsVal(),
        {InfiltrationRadioGroup.ItemIndex(), Separator(), Memo1.Lines(), kWhYear.Lines()});
  }
}

// Uses the same order as the click; an index other than 0 or 1 leaves the hint unchanged.
void TForm1::PrintHint() {
  if (CheckBox1.Checked()) SkrivUtSpeedButton.SetHint("Utskrift av material");
  else if (VisaResultatRadioGroup.ItemIndex() == 0)
    SkrivUtSpeedButton.SetHint("Utskrift av indata");
  else if (VisaResultatRadioGroup.ItemIndex() == 1)
    SkrivUtSpeedButton.SetHint("Utskrift av resultat");
}
