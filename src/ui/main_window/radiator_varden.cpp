/*
 * Three stateless helpers for re-rating a radiator: they parse an exponent in the form's decimal
 * format, pick the output to start from, and turn an output back into field text.
 */
#include "ui/main_window/radiator_varden.h"

#include "calc/single.h"
#include "platform/errors.h"
#include "ui/main_window/main_window.h"

namespace radiator_varden {

namespace {
constexpr std::size_t kEffektTecken = 5;
}  // namespace

float Exponent(const TForm1& form, const std::string& text) {
  return calc::ToSingle(plat::StrToFloat(form.DecimalFormat(text), form.Separator()));
}

plat::Extended Exakt(plat::Extended exakt, const std::string& maxEffekt) {
  // With no maximum output text either, the unrounded 0 is returned as it is.
  if (exakt == 0 && !maxEffekt.empty()) return plat::StrToInt(maxEffekt);
  return exakt;
}

std::string EffektText(std::int64_t effekt) {
  std::string text = plat::IntToStr(effekt);
  if (text.size() > kEffektTecken)
    throw plat::ConvertError("'" + text + "' får inte plats i fältet");
  return text;
}

}  // namespace radiator_varden
