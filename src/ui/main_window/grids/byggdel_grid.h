// The building-part grid `StringGrid3` of the "Allmänna indata" page: the project's building
// parts, one a data row, and where each column lies in record 0.
#pragma once

#include "project/indata_post.h"
#include "ui/main_window/grids/post_kolumn.h"

namespace byggdel_grid {

enum Kolumn : int {
  kNamn,
  kUVarde,
  kBredd,
  kHojd,
  kTempInne,
  kTempUte,
  kPaslag,
  kKolumner,
};

inline constexpr int kForstaRad = 2;  // below the two heading rows
inline constexpr int kMaxRader = project::IndataPost::kYtor;
inline constexpr int kRader = kForstaRad + kMaxRader;  // the headings and every data row
inline constexpr int kTomRader = kForstaRad + 1;       // the headings and one empty row
inline constexpr int kRaderNyFil = kForstaRad + 28;    // room to type a new project's parts

// What record 0 holds of a part's name, in characters: the user types no more, so the name
// shown is the name the surfaces and the general changes find stored.
inline constexpr int kNamnTecken = project::IndataPost::kYtnamnTecken;

// Data row k + 1 holds slot k of record 0's arrays.
constexpr int Rad(int slot) { return slot + 1; }

// Every column, in slot order; the numbers are loaded through DecimalFormat.
inline const grids::PostKolumn kPost[] = {
    {kNamn, &project::IndataPost::Huvudyta, &project::IndataPost::SetHuvudyta, false},
    {kUVarde, &project::IndataPost::UVarde, &project::IndataPost::SetUVarde, true},
    {kBredd, &project::IndataPost::Bredd, &project::IndataPost::SetBredd, true},
    {kHojd, &project::IndataPost::Hojd, &project::IndataPost::SetHojd, true},
    {kTempInne, &project::IndataPost::TempInne, &project::IndataPost::SetTempInne, true},
    {kTempUte, &project::IndataPost::TempUte, &project::IndataPost::SetTempUte, true},
    {kPaslag, &project::IndataPost::Paslag, &project::IndataPost::SetPaslag, true},
};

}  // namespace byggdel_grid
