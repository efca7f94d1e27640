// The "Indata" page: one room of the project, its surfaces, its heat loss and its radiators,
// with the buttons that move between rooms.
#pragma once

#include "platform/buttons.h"
#include "platform/control.h"
#include "platform/page_control.h"
#include "platform/simple_controls.h"
#include "platform/string_grid.h"
#include "ui/main_window/grids/byggdelsval_grid.h"
#include "ui/main_window/grids/radiator_grid.h"
#include "ui/main_window/grids/yt_grid.h"

// Holds every control of the "Indata" page as a member. Each member is built with a pointer to an
// earlier member as its parent, so declaration order is construction order and a parent must be
// declared above its children. SetUpIndata arranges them afterwards.
struct IndataSida {
  // Only TabSheet3 is built on the page control; every other member hangs under it.
  explicit IndataSida(plat::PageControl& pages) : TabSheet3{&pages, "TabSheet3", "Indata"} {}

  plat::TabSheet TabSheet3;
  plat::Panel RumsSida{&TabSheet3, "RumsSida"};
  plat::Panel RumsVanster{&RumsSida, "RumsVanster"};
  plat::Panel Panel5{&RumsVanster, "Panel5"};
  plat::GroupBox GroupBox10{&Panel5, "GroupBox10"};
  plat::Edit Rumsnamn{&GroupBox10, "Rumsnamn"};
  plat::GroupBox GroupBox30{&Panel5, "GroupBox30"};
  plat::Edit AntalLikaRum{&GroupBox30, "AntalLikaRum"};
  plat::Label AntalLikaRumUnit{&GroupBox30, "AntalLikaRumUnit", "St"};
  plat::GroupBox GroupBox11{&Panel5, "GroupBox11"};
  plat::Edit TotalEffekt{&GroupBox11, "TotalEffekt"};
  plat::Label TotalEffektUnit{&GroupBox11, "TotalEffektUnit", "W"};
  plat::GroupBox GroupBox8{&Panel5, "GroupBox8"};
  plat::Edit DelEffekt{&GroupBox8, "DelEffekt"};
  plat::Label DelEffektUnit{&GroupBox8, "DelEffektUnit", "W"};
  plat::GroupBox GroupBox14{&Panel5, "GroupBox14"};
  plat::Edit Transmission{&GroupBox14, "Transmission"};
  plat::Label TransmissionUnit{&GroupBox14, "TransmissionUnit", "W"};
  plat::Panel Panel5b{&RumsVanster, "Panel5b"};
  plat::GroupBox GroupBox13{&Panel5b, "GroupBox13"};
  plat::Edit Flow{&GroupBox13, "Flow"};
  plat::Label FlowUnit{&GroupBox13, "FlowUnit", "l/s"};
  plat::Edit TilluftsTempRum{&GroupBox13, "TilluftsTempRum"};
  plat::Label TilluftsTempRumUnit{&GroupBox13, "TilluftsTempRumUnit", "grad C"};
  plat::Label TilluftsEffektLabel{&GroupBox13, "TilluftsEffektLabel", "Effekt W"};
  plat::Edit TilluftsEffekt{&GroupBox13, "TilluftsEffekt"};
  plat::GroupBox GroupBox19{&Panel5b, "GroupBox19"};
  plat::Label InfiltrationsFlowLabel{&GroupBox19, "InfiltrationsFlowLabel", "l/s"};
  plat::Edit InfiltrationsFlow{&GroupBox19, "InfiltrationsFlow"};
  plat::Label InfiltrationEffektLabel{&GroupBox19, "InfiltrationEffektLabel", "Effekt W"};
  plat::Edit InfiltrationEffekt{&GroupBox19, "InfiltrationEffekt"};
  plat::GroupBox RumsDataGroupBox{&GroupBox19, "RumsDataGroupBox"};
  plat::Label RumsLangdLabel{&RumsDataGroupBox, "RumsLangdLabel", "Längd"};
  plat::Edit RumsLangd{&RumsDataGroupBox, "RumsLangd"};
  plat::Label RumsBreddLabel{&RumsDataGroupBox, "RumsBreddLabel", "Bredd"};
  plat::Edit RumsBredd{&RumsDataGroupBox, "RumsBredd"};
  plat::Label Label7{&RumsDataGroupBox, "Label7", "Höjd"};
  plat::Edit RumsHojd{&RumsDataGroupBox, "RumsHojd"};
  plat::Panel Panel6{&RumsVanster, "Panel6"};
  plat::Panel Panel8{&Panel6, "Panel8"};
  plat::Label InfoRum{&Panel8, "InfoRum", "Info max 60 tkn"};
  plat::Edit Info{&Panel8, "Info"};
  plat::GroupBox GroupBox15{&Panel6, "GroupBox15"};
  // Starts with yt_grid::kKolumner columns and 9 rows, the same as kRaderNyttRum (two heading rows
  // and seven data rows).
  plat::StringGrid StringGrid1{&GroupBox15, "StringGrid1", yt_grid::kKolumner, 9,
                               yt_grid::kForstaRad};
  plat::Panel YtKnappar{&GroupBox15, "YtKnappar"};
  plat::SpeedButton InfogaYtorSpeedButton{&YtKnappar, "InfogaYtorSpeedButton", "Infoga  "};
  plat::SpeedButton RaderaYtorSpeedButton{&YtKnappar, "RaderaYtorSpeedButton", "Radera"};
  plat::GroupBox GroupBox22{&Panel6, "GroupBox22"};
  // The building-part choice list and source of surface drags, starting with
  // byggdelsval_grid::kTomRader rows.
  plat::StringGrid StringGrid4{&GroupBox22, "StringGrid4", byggdelsval_grid::kKolumner,
                               byggdelsval_grid::kTomRader, byggdelsval_grid::kForstaRad};
  plat::GroupBox GroupBox23{&Panel6, "GroupBox23"};
  // The room's radiators and the target of drags from the radiator list.
  plat::StringGrid StringGrid5{&GroupBox23, "StringGrid5", radiator_grid::kKolumner,
                               radiator_grid::kTomRader, radiator_grid::kForstaRad};
  plat::Panel RadiatorRad{&GroupBox23, "RadiatorRad"};
  plat::CheckBox VisaRadiatorForm{&RadiatorRad, "VisaRadiatorForm", "&Radiator lista"};
  plat::CheckBox Uteluftdon{&RadiatorRad, "Uteluftdon", "Uteluftdon"};
  plat::SpeedButton KopieraRadiatorSpeedButton{&RadiatorRad, "KopieraRadiatorSpeedButton",
                                               "Kopiera"};
  plat::SpeedButton RaderaRadiatorSpeedButton{&RadiatorRad, "RaderaRadiatorSpeedButton", "Radera"};
  plat::GroupBox GroupBox9{&RadiatorRad, "GroupBox9"};
  plat::Edit SummaRadiatorEffekt{&GroupBox9, "SummaRadiatorEffekt"};
  plat::Label ErfLabel{&GroupBox9, "ErfLabel", "Erf."};
  // Created with empty text; layout gives it a minimum width so it keeps its space until a value
  // is written.
  plat::Label ErforderligEffekt{&GroupBox9, "ErforderligEffekt", ""};
  // Panel2 is a child of RumsSida beside RumsVanster, so the room-navigation column spans the
  // page's full height.
  plat::Panel Panel2{&RumsSida, "Panel2"};
  plat::GroupBox GroupBox17{&Panel2, "GroupBox17"};
  plat::Edit Nummer{&GroupBox17, "Nummer"};
  plat::SpeedButton SoekSpeedButton{&GroupBox17, "SoekSpeedButton", "&Sök"};
  plat::GroupBox GroupBox18{&Panel2, "GroupBox18"};
  plat::Label FramLabel{&GroupBox18, "FramLabel", "Fram"};
  plat::SpinButton SpinButton1{&GroupBox18, "SpinButton1"};
  plat::Label BakLabel{&GroupBox18, "BakLabel", "Bak"};
  plat::SpeedButton KopieraSpeedButton{&Panel2, "KopieraSpeedButton", "&Kopiera rum"};
  plat::SpeedButton RaderaSpeedButton{&Panel2, "RaderaSpeedButton", "Radera rum"};
  plat::Button KopieraFilBitBtn1{&Panel2, "KopieraFilBitBtn1", "Kopiera rum från fil"};
  plat::SpeedButton NyttRumSpeedButton{&Panel2, "NyttRumSpeedButton", "&NYTT RUM"};

 protected:
  // Protected, so only a type deriving from IndataSida calls it; it places and configures the
  // members without linking any event.
  void SetUpIndata();
};
