/*
 * Checks run as a field is left: each marks the input changed and colours the field red or window
 * colour. Heltal also beeps and shows a message, and Decimal only reformats the text.
 */
#include "ui/main_window/falt_kontroll.h"

#include "platform/application.h"
#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/main_window.h"

using falt::ArDecimaltal;
using falt::Markera;

namespace falt_kontroll {

void Heltal(TForm1& form, plat::Edit& field) {
  form.Projekt.DataChanges = true;
  // Only a comma or point counts against a whole number here, so a text such as "12a" is still
  // coloured as valid.
  if (field.Text().find_first_of(",.") == std::string::npos) {
    Markera(field, true);
    return;
  }
  Markera(field, false);
  form.Owner().Beep();
  form.Owner().ShowMessage("Endast heltal tillåtna");
}

void KravdAvMetod(TForm1& form, plat::Edit& field, int metod) {
  form.Projekt.DataChanges = true;
  // A field is valid when it is filled or another method is chosen; it turns red only when it is
  // empty under its own method.
  Markera(field, !field.Text().empty() || form.InfiltrationRadioGroup.ItemIndex() != metod);
}

void Rumsmatt(TForm1& form, plat::Edit& field) {
  const int metod = form.InfiltrationRadioGroup.ItemIndex();
  // The air-change method needs the size filled in and decimal; no method or the frame method also
  // accepts it empty; any other index leaves the colour unchanged.
  if (metod == kOmsattning)
    Markera(field, !field.Text().empty() && ArDecimaltal(field.Text(), form.Separator()));
  else if (metod == kIngen || metod == kFasad)
    Markera(field, field.Text().empty() || ArDecimaltal(field.Text(), form.Separator()));
  form.Projekt.DataChanges = true;
}

// Unlike the other checks, Decimal does not mark the input as changed.
void Decimal(TForm1& form, plat::Edit& field) { field.SetText(form.DecimalFormat(field.Text())); }
}  // namespace falt_kontroll
