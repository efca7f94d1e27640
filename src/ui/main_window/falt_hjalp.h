// Small helpers shared by the main window's fields and grids: the red mark of a faulty value,
// the tests of number texts, and emptying grid rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/simple_controls.h"
#include "platform/string_grid.h"

namespace falt {

// The window colour for a valid value, red for a faulty one.
void Markera(plat::Edit& edit, bool giltig);

bool ArHeltal(const std::string& text);
// The whole number of a text, or nothing when it is none (a damaged record's text).
std::optional<std::int32_t> Heltal(const std::string& text);
bool ArDecimaltal(const std::string& text, char separator);
// A count of things, such as identical rooms: a whole number from 0 up. A negative one does
// not fit the field and is refused as a number too long for its field is
// (plat::ConvertError naming the text); stored, it would subtract from every total.
std::int32_t Antal(const std::string& text);

// An empty field counts as zero where a number must be stored.
void NollOmTom(plat::Edit& edit);

// Empties every cell of rows `forsta` up to, not including, `slut`.
void TomRader(plat::StringGrid& grid, int forsta, int slut);
void TomRad(plat::StringGrid& grid, int row);
// Empties every cell from row `forsta` to the last.
void TomFran(plat::StringGrid& grid, int forsta);

}  // namespace falt
