// Where the fields of the "Indata" page lie in the room record: those loaded through
// DecimalFormat and saved as typed. The grids' columns are described with their grids.
#pragma once

#include <string>
#include <string_view>

#include "project/indata_post.h"
#include "ui/main_window/main_window.h"

namespace rums_falt {

using Getter = std::string (project::IndataPost::*)() const;
using Setter = void (project::IndataPost::*)(std::string_view);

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

}  // namespace rums_falt
