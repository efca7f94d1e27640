// The error grid `StringGrid6` of the "Felmeddelande" page: one listed error a data row.
#pragma once

namespace fel_grid {

enum Kolumn : int { kNr, kRumsnamn, kFelmeddelande, kKolumner };

inline constexpr int kForstaRad = 1;              // below the heading row
inline constexpr int kTomRader = kForstaRad + 1;  // the heading and one empty row

}  // namespace fel_grid
