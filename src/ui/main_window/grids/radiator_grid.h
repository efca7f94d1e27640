// The radiator grid `StringGrid5` of the "Indata" page: the room's radiators, one a data row,
// and where each column lies in the room record. Columns from the water volume on are hidden.
#pragma once

#include "project/indata_post.h"
#include "ui/main_window/grids/post_kolumn.h"
#include "ui/radiator_lista/radiator_lista_kolumner.h"

namespace radiator_grid {

enum Kolumn : int {
  kBeteckning,
  kHojd,
  kBredd,
  kEffekt,
  kMaxEffekt,
  kVattenvolym,
  kMaxEffektExakt,  // a float in the record, not a text
  kReserv,
  kMaterial,
  kNFaktor,
  kKolumner,
};

inline constexpr int kForstaDoldaKolumn = kVattenvolym;

// What the room record holds of a chosen output and of an exponent, in characters.
inline constexpr int kEffektTecken = 5;
inline constexpr int kNFaktorTecken = 5;

inline constexpr int kForstaRad = 1;  // below the heading row
inline constexpr int kMaxRader = project::IndataPost::kRadiatorer;
inline constexpr int kRader = kForstaRad + kMaxRader;  // the heading and every data row
inline constexpr int kTomRader = kForstaRad + 1;       // the heading and one empty row

// The columns a drop takes from the radiator list's row. The chosen output and the reserve
// text stay; the catalogue name is that of the catalogue listed; the exponent is fitted to
// the record.
struct FranLista {
  int kolumn;
  int listKolumn;
};
inline constexpr FranLista kFranLista[] = {
    {kBeteckning, radiator_lista::kBeteckning},
    {kHojd, radiator_lista::kHojd},
    {kBredd, radiator_lista::kBredd},
    {kMaxEffekt, radiator_lista::kMaxEffekt},
    {kVattenvolym, radiator_lista::kVattenvolym},
    {kMaxEffektExakt, radiator_lista::kMaxEffekt},
};

// Data row k holds radiator slot k.
constexpr int Rad(int slot) { return slot; }

// The text columns, in slot order.
inline const grids::PostKolumn kPost[] = {
    {kBeteckning, &project::IndataPost::RadiatorBeteckning,
     &project::IndataPost::SetRadiatorBeteckning, false},
    {kHojd, &project::IndataPost::RadiatorHojd, &project::IndataPost::SetRadiatorHojd, false},
    {kBredd, &project::IndataPost::RadiatorBredd, &project::IndataPost::SetRadiatorBredd, false},
    {kEffekt, &project::IndataPost::RadiatorEffekt, &project::IndataPost::SetRadiatorEffekt, false},
    {kMaxEffekt, &project::IndataPost::RadiatorMaxEffekt,
     &project::IndataPost::SetRadiatorMaxEffekt, false},
    {kVattenvolym, &project::IndataPost::RadiatorVattenvolym,
     &project::IndataPost::SetRadiatorVattenvolym, true},
    {kReserv, &project::IndataPost::RadiatorReserv, &project::IndataPost::SetRadiatorReserv, false},
    {kMaterial, &project::IndataPost::RadiatorMaterial, &project::IndataPost::SetRadiatorMaterial,
     false},
    {kNFaktor, &project::IndataPost::RadiatorNFaktor, &project::IndataPost::SetRadiatorNFaktor,
     true},
};

}  // namespace radiator_grid
