// Leaving a tab page: what it saves and checks first; the same save before another project
// is opened.
#include "platform/application.h"
#include "platform/colors.h"
#include "ui/main_window/main_window.h"

namespace {

void VisaUteTempFel(TForm1& f, const char* meddelande) {
  f.UteTempEdit.SetColor(plat::colors::kRed);
  f.Owner().Beep();
  f.Owner().ShowMessage(meddelande);
}

}  // namespace

void TForm1::PageControl1Changing(bool& AllowChange) {
  // The annual energy shown no longer matches changed input.
  if (Projekt.DataChanges) {
    kWhYear.SetLine(0, "");
    kWhYear.SetLine(1, "");
  }
  const plat::TabSheet* sida = PageControl1.ActivePage();
  if (sida == &TabSheet2) {
    Infiltration.SetText(DecimalFormat(Infiltration.Text()));
    if (Projekt.FilOppen && InfiltrationRadioGroup.ItemIndex() != Projekt.BefInfiltrationTyp)
      InfiltrationRadioGroupExit();
    if (Projekt.FilOppen) {
      if (TestUteTemperatur()) {
        UteTempEdit.SetColor(plat::colors::kWindow);
      } else {
        AllowChange = false;
        VisaUteTempFel(*this,
                       "Kontrollera utetemperatur mot byggdelars data\r"
                       "angiven utetemperatur finns inte någonstans i byggdelars data");
      }
    }
  }
  // Saved even when the outdoor temperature keeps the user on the page.
  SparaVidAvslut();
  if (sida == &TabSheet2) KontrollGrid3();
  if (Projekt.DataSparad && Projekt.FilOppen && !Projekt.NyFil) {
    RevDatum.SetText(Owner().GetLocale().FormatShortDate(Owner().GetBackend().Today()));
    Update();
    SparaAllmIndata();
    Projekt.DataSparad = false;
  }
}

void TForm1::FragaOmAndradMetod() {
  if (!Projekt.FilOppen || PageControl1.ActivePage() != &TabSheet2 ||
      InfiltrationRadioGroup.ItemIndex() == Projekt.BefInfiltrationTyp)
    return;
  // Off the method's value fields, whose focus would hold the question back.
  PageControl1.SetFocus();
  InfiltrationRadioGroupExit();
}

bool TForm1::SparaTest() {
  FragaOmAndradMetod();
  if (PageControl1.ActivePage() == &TabSheet2 && Projekt.DataChanges && Projekt.FilOppen &&
      !TestUteTemperatur()) {
    VisaUteTempFel(*this, "Kontrollera utetemperatur mot i Byggdelars data");
    return false;
  }
  SparaVidAvslut();
  return true;
}
