// The summary grid `StringGrid2` of the "Sammanställning" page: its columns depend on the view
// chosen, its heading rows do not. The input view lists each room's surfaces below its first
// row, the result view its radiators; a room's first row is the one whose number is filled.
#pragma once

namespace summa_grid {

inline constexpr int kForstaRad = 2;  // below the two heading rows
inline constexpr int kRaderVidStart = 5;

// The columns both views begin with.
enum Kolumn : int { kNr, kAntalLika, kRumsnamn };

// The input view: the room's supply air, infiltration, size and remark on its first row, one
// surface a row.
enum IndataKolumn : int {
  kHuvudyta = kRumsnamn + 1,
  kDelyta,
  kAntal,
  kBredd,
  kHojd,
  kUVarde,
  kTempInne,
  kTempUte,
  kPaslag,
  kTilluft,
  kInfiltration,
  kRumsmatt,
  kInfo,
  kIndataKolumner
};

// The result view: the room's powers and margin on its first row, its W/m² below them, one
// radiator a row.
enum ResultatKolumn : int {
  kTransmission = kRumsnamn + 1,
  kInfiltrationsEffekt,
  kTilluftsEffekt,
  kTotalEffekt,
  kDim,
  kRadiatorSumma,
  kRadiatorval,
  kResultatKolumner
};

}  // namespace summa_grid
