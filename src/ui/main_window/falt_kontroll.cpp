#include "ui/main_window/falt_kontroll.h"

#include "platform/application.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "ui/main_window/main_window.h"

namespace falt_kontroll {
namespace {
void Farg(plat::Edit& field, bool fel) {
  field.SetColor(fel ? plat::colors::kRed : plat::colors::kWindow);
}

bool ArTal(const std::string& text, char separator) {
  try {
    plat::StrToFloat(text, separator);
    return true;
  } catch (const plat::PlatformError&) {
    return false;
  }
}
}  // namespace

void Heltal(TForm1& form, plat::Edit& field) {
  form.Projekt.DataChanges = true;
  if (field.Text().find_first_of(",.") == std::string::npos) {
    Farg(field, false);
    return;
  }
  Farg(field, true);
  form.Owner().Beep();
  form.Owner().ShowMessage("Endast heltal tillåtna");
}

void KravdAvMetod(TForm1& form, plat::Edit& field, int metod) {
  form.Projekt.DataChanges = true;
  Farg(field, field.Text().empty() && form.InfiltrationRadioGroup.ItemIndex() == metod);
}

void Rumsmatt(TForm1& form, plat::Edit& field) {
  const int metod = form.InfiltrationRadioGroup.ItemIndex();
  if (metod == kOmsattning)
    Farg(field, field.Text().empty() || !ArTal(field.Text(), form.Separator()));
  else if (metod == kIngen || metod == kFasad)
    Farg(field, !field.Text().empty() && !ArTal(field.Text(), form.Separator()));
  form.Projekt.DataChanges = true;
}

void Decimal(TForm1& form, plat::Edit& field) { field.SetText(form.DecimalFormat(field.Text())); }
}  // namespace falt_kontroll
