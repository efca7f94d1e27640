// Checks of typed values, field by field: whole-number fields refuse a decimal separator,
// fields the infiltration method needs are red while empty, room sizes are red while they are
// not numbers, and decimal fields take the locale's separator when left. The same handlers run
// when code sets the fields.
#include "platform/application.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "ui/main_window/main_window.h"

namespace {
enum Metod { kIngen = 0, kOmsattning = 1, kFasad = 2 };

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
}  // namespace

void TForm1::FlowChange() { Heltal(*this, Flow); }
void TForm1::TilluftsTempRumChange() { Heltal(*this, TilluftsTempRum); }
void TForm1::TilluftsTempAllmChange() { Heltal(*this, TilluftsTempAllm); }
void TForm1::UteTempEditChange() { Heltal(*this, UteTempEdit); }
void TForm1::NyTempLuftChange() { Heltal(*this, NyTempLuft); }
void TForm1::NyUteTempChange() { Heltal(*this, NyUteTemp); }

void TForm1::InfiltrationChange() { KravdAvMetod(*this, Infiltration, kOmsattning); }
void TForm1::InfiltrationExit() { Decimal(*this, Infiltration); }
void TForm1::InfiltrationFoDChange() { KravdAvMetod(*this, InfiltrationFoD, kFasad); }
void TForm1::InfiltrationFoDExit() { Decimal(*this, InfiltrationFoD); }

void TForm1::RumsLangdChange() { Rumsmatt(*this, RumsLangd); }
void TForm1::RumsBreddChange() { Rumsmatt(*this, RumsBredd); }
void TForm1::RumsHojdChange() { Rumsmatt(*this, RumsHojd); }
void TForm1::RumsLangdExit() { Decimal(*this, RumsLangd); }
void TForm1::RumsBreddExit() { Decimal(*this, RumsBredd); }
void TForm1::RumsHojdExit() { Decimal(*this, RumsHojd); }

void TForm1::NyOmsExit() { Decimal(*this, NyOms); }

void TForm1::StringGrid9Exit() {
  // The grid is rebuilt on every visit to its page: a cell chosen before may no longer be there.
  // Its name columns are never rewritten.
  if (Grid9Kolumn < 2 || Grid9Kolumn >= StringGrid9.ColCount() ||
      Grid9Rad < StringGrid9.FixedRows() || Grid9Rad >= StringGrid9.RowCount())
    return;
  StringGrid9.SetCell(Grid9Kolumn, Grid9Rad,
                      DecimalFormat(StringGrid9.Cell(Grid9Kolumn, Grid9Rad)));
}

void TForm1::AntalLikaRumChange() { Projekt.DataChanges = true; }
void TForm1::TotalYtaChange() { Projekt.DataChanges = true; }

void TForm1::TotalYtaExit() {
  if (TotalYta.Text().empty()) TotalYta.SetText("0");
}

bool TForm1::TestUteTemperatur() {
  bool finns = false;
  for (int row = 2; row < StringGrid3.RowCount(); ++row)
    if (StringGrid3.Cell(5, row) == UteTempEdit.Text()) finns = true;
  return finns;
}
