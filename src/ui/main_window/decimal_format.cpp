// The locale's decimal separator and the one routine that puts a number text into it.
#include "platform/application.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "project/decimal_format.h"
#include "ui/main_window/main_window.h"

void TForm1::ProbeDecimalSeparator() {
  try {
    plat::StrToFloat("2,2", Owner().GetLocale().DecimalSeparator());
    Projekt.DecimalPunkt = false;
  } catch (const plat::ConvertError&) {
    Projekt.DecimalPunkt = true;
  }
}

std::string TForm1::DecimalFormat(const std::string& text) const {
  return project::DecimalFormat(text, Separator());
}
