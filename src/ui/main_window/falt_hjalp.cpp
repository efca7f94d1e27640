/*
 * Implements the field helpers: the number tests try the plat conversion and turn a ConvertError
 * into false or an empty result, and the grid helpers blank every column of a row range.
 */
#include "ui/main_window/falt_hjalp.h"

#include "platform/colors.h"
#include "platform/errors.h"
#include "platform/numbers.h"

namespace falt {

void Markera(plat::Edit& edit, bool giltig) {
  edit.SetColor(giltig ? plat::colors::kWindow : plat::colors::kRed);
}

std::optional<std::int32_t> Heltal(const std::string& text) {
  try {
    return plat::StrToInt(text);
  } catch (const plat::ConvertError&) {
    return std::nullopt;
  }
}

// The converted value is dropped; any exception other than ConvertError passes through to the
// caller.
bool ArHeltal(const std::string& text) {
  try {
    plat::StrToInt(text);
    return true;
  } catch (const plat::ConvertError&) {
    return false;
  }
}

bool ArDecimaltal(const std::string& text, char separator) {
  try {
    plat::StrToFloat(text, separator);
    return true;
  } catch (const plat::ConvertError&) {
    return false;
  }
}

// Zero is accepted; a negative count raises the same ConvertError as a failed conversion, so one
// catch handles both.
std::int32_t Antal(const std::string& text) {
  const std::int32_t antal = plat::StrToInt(text);
  if (antal < 0) throw plat::ConvertError("'" + text + "' får inte plats i fältet");
  return antal;
}

// Only a truly empty text becomes "0"; a text of spaces is kept.
void NollOmTom(plat::Edit& edit) {
  if (edit.Text().empty()) edit.SetText("0");
}

// Nothing is emptied when forsta is not below slut, for example TomFran past the last row.
void TomRader(plat::StringGrid& grid, int forsta, int slut) {
  for (int row = forsta; row < slut; ++row)
    for (int col = 0; col < grid.ColCount(); ++col) grid.SetCell(col, row, "");
}

void TomRad(plat::StringGrid& grid, int row) { TomRader(grid, row, row + 1); }

void TomFran(plat::StringGrid& grid, int forsta) { TomRader(grid, forsta, grid.RowCount()); }

}  // namespace falt
