// The font fit: the largest step of the size ladder (12, 10, 8, 6 or 11, 9, 7, 6) at which a
// text fits between two x positions. It never fails: at 6 points it stops, and a text still too
// wide is printed at 6 points all the same.
#pragma once

#include <cstdint>
#include <string>

#include "platform/printer.h"

namespace reports {

// Leaves the printer's canvas font at `fontNamn` and the size returned.
std::int32_t AnpassaTextStorlek(plat::Printer& printer, std::int32_t x0, std::int32_t x1,
                                std::int32_t storlek, const std::string& text,
                                const std::string& fontNamn);

}  // namespace reports
