// The surface grid `StringGrid1` of the "Indata" page: the room's surfaces, one a data row, and
// where each column lies in the room record.
#pragma once

#include "platform/string_grid.h"
#include "project/indata_post.h"
#include "ui/main_window/grids/post_kolumn.h"

namespace yt_grid {

enum Kolumn : int {
  kHuvudyta,
  kDelyta,
  kAntal,
  kBredd,
  kHojd,
  kUVarde,
  kTempInne,
  kTempUte,
  kPaslag,
  kKolumner,
};

inline constexpr int kForstaRad = 2;  // below the two heading rows
inline constexpr int kMaxRader = project::IndataPost::kYtor;
inline constexpr int kSistaRad = kForstaRad + kMaxRader - 1;
inline constexpr int kRader = kForstaRad + kMaxRader;  // the headings and every data row
inline constexpr int kTomRader = kForstaRad + 1;       // the headings and one empty row
inline constexpr int kRaderNyFil = kForstaRad + 28;    // a new project's first room
inline constexpr int kRaderNyttRum = kForstaRad + 7;   // a room the user adds

// What the room record holds of a main or sub-surface's name, in characters.
inline constexpr int kNamnTecken = project::IndataPost::kYtnamnTecken;

// Data row k + 1 holds slot k of the record's surface arrays.
constexpr int Rad(int slot) { return slot + 1; }

// Every column, in slot order; the count and the numbers are loaded through DecimalFormat.
inline const grids::PostKolumn kPost[] = {
    {kHuvudyta, &project::IndataPost::Huvudyta, &project::IndataPost::SetHuvudyta, false},
    {kDelyta, &project::IndataPost::Delyta, &project::IndataPost::SetDelyta, false},
    {kAntal, &project::IndataPost::Antal, &project::IndataPost::SetAntal, true},
    {kBredd, &project::IndataPost::Bredd, &project::IndataPost::SetBredd, true},
    {kHojd, &project::IndataPost::Hojd, &project::IndataPost::SetHojd, true},
    {kUVarde, &project::IndataPost::UVarde, &project::IndataPost::SetUVarde, true},
    {kTempInne, &project::IndataPost::TempInne, &project::IndataPost::SetTempInne, true},
    {kTempUte, &project::IndataPost::TempUte, &project::IndataPost::SetTempUte, true},
    {kPaslag, &project::IndataPost::Paslag, &project::IndataPost::SetPaslag, true},
};

// A row is a surface when it names a main surface or a sub-surface.
inline bool Namngiven(const plat::StringGrid& grid, int row) {
  return !grid.Cell(kHuvudyta, row).empty() || !grid.Cell(kDelyta, row).empty();
}

}  // namespace yt_grid
