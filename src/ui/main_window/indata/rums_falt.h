// Where each control of the "Indata" page lies in the room record: the fields that are loaded
// through DecimalFormat and saved as typed, the surface columns and the radiator columns.
#pragma once

#include <string>
#include <string_view>

#include "project/indata_post.h"
#include "ui/main_window/main_window.h"

namespace rums_falt {

using Getter = std::string (project::IndataPost::*)() const;
using Setter = void (project::IndataPost::*)(std::string_view);
using SlotGetter = std::string (project::IndataPost::*)(int) const;
using SlotSetter = void (project::IndataPost::*)(int, std::string_view);

struct Falt {
  plat::Edit TForm1::*edit;
  Getter get;
  Setter set;
};

// In the order in which loading sets them and saving writes them.
inline const Falt kDecimalFalt[] = {
    {&TForm1::Flow, &project::IndataPost::Flow, &project::IndataPost::SetFlow},
    {&TForm1::TilluftsTempRum, &project::IndataPost::TilluftsTempRum,
     &project::IndataPost::SetTilluftsTempRum},
    {&TForm1::TilluftsEffekt, &project::IndataPost::TilluftsEffekt,
     &project::IndataPost::SetTilluftsEffekt},
    {&TForm1::Transmission, &project::IndataPost::Transmission,
     &project::IndataPost::SetTransmission},
    {&TForm1::InfiltrationsFlow, &project::IndataPost::InfiltrationsFlow,
     &project::IndataPost::SetInfiltrationsFlow},
    {&TForm1::InfiltrationEffekt, &project::IndataPost::InfiltrationEffekt,
     &project::IndataPost::SetInfiltrationEffekt},
    {&TForm1::RumsLangd, &project::IndataPost::RumsLangd, &project::IndataPost::SetRumsLangd},
    {&TForm1::RumsBredd, &project::IndataPost::RumsBredd, &project::IndataPost::SetRumsBredd},
};

struct Kolumn {
  SlotGetter get;
  SlotSetter set;
  bool decimal;  // loaded through DecimalFormat
};

// Surface grid columns 0 to 8; data row k + 1 holds slot k.
inline const Kolumn kYtKolumner[] = {
    {&project::IndataPost::Huvudyta, &project::IndataPost::SetHuvudyta, false},
    {&project::IndataPost::Delyta, &project::IndataPost::SetDelyta, false},
    {&project::IndataPost::Antal, &project::IndataPost::SetAntal, true},
    {&project::IndataPost::Bredd, &project::IndataPost::SetBredd, true},
    {&project::IndataPost::Hojd, &project::IndataPost::SetHojd, true},
    {&project::IndataPost::UVarde, &project::IndataPost::SetUVarde, true},
    {&project::IndataPost::TempInne, &project::IndataPost::SetTempInne, true},
    {&project::IndataPost::TempUte, &project::IndataPost::SetTempUte, true},
    {&project::IndataPost::Paslag, &project::IndataPost::SetPaslag, true},
};

inline constexpr int kYtRad1 = 2;  // the surface grid's first data row
inline constexpr int kRumsTempKolumn = 6;

// Radiator grid columns 0 to 9 but column 6, the unrounded maximum output, which is a float
// in the record; row k holds slot k.
inline constexpr int kMaxEffektExaktKolumn = 6;
inline constexpr int kReservKolumn = 7;
struct RadiatorKolumn {
  int kolumn;
  SlotGetter get;
  SlotSetter set;
  bool decimal;
};
inline const RadiatorKolumn kRadiatorKolumner[] = {
    {0, &project::IndataPost::RadiatorBeteckning, &project::IndataPost::SetRadiatorBeteckning,
     false},
    {1, &project::IndataPost::RadiatorHojd, &project::IndataPost::SetRadiatorHojd, false},
    {2, &project::IndataPost::RadiatorBredd, &project::IndataPost::SetRadiatorBredd, false},
    {3, &project::IndataPost::RadiatorEffekt, &project::IndataPost::SetRadiatorEffekt, false},
    {4, &project::IndataPost::RadiatorMaxEffekt, &project::IndataPost::SetRadiatorMaxEffekt,
     false},
    {5, &project::IndataPost::RadiatorVattenvolym, &project::IndataPost::SetRadiatorVattenvolym,
     true},
    {kReservKolumn, &project::IndataPost::RadiatorReserv, &project::IndataPost::SetRadiatorReserv,
     false},
    {8, &project::IndataPost::RadiatorMaterial, &project::IndataPost::SetRadiatorMaterial, false},
    {9, &project::IndataPost::RadiatorNFaktor, &project::IndataPost::SetRadiatorNFaktor, true},
};

}  // namespace rums_falt
