// The converter's red marks: an empty field is red, and an exponent that does not convert.
#include "platform/application.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "ui/filter_och_omvandlare/nfaktor.h"

using namespace plat;

void TNfaktor::MarkeraTom(Edit& edit) {
  edit.SetColor(edit.Text().empty() ? colors::kRed : colors::kWindow);
}

// The exponent question asks for two different flow temperatures, so a new flow that the
// existing one comes to equal is taken away.
void TNfaktor::Edit2Change() {
  MarkeraTom(Edit2);
  if (RadioGroup1.ItemIndex() == kReturtemp) Edit6.SetText(Edit2.Text());
  if (RadioGroup1.ItemIndex() == kNFaktor && Edit6.Text() == Edit2.Text()) Edit6.SetText("");
}

void TNfaktor::Edit5Change() {
  bool tal = true;
  try {
    StrToFloat(Edit5.Text(), Owner().GetLocale().DecimalSeparator());
  } catch (const ConvertError&) {
    tal = false;
  }
  Edit5.SetColor(tal ? colors::kWindow : colors::kRed);
}

// Under "Returtemp" the field is the answer, empty until it is found.
void TNfaktor::Edit7Change() {
  if (RadioGroup1.ItemIndex() == kReturtemp) Edit7.SetColor(colors::kWindow);
  else MarkeraTom(Edit7);
}
