// The "Allmänna indata" page: the project's general data of record 0, the building-part table,
// the system temperatures and the infiltration method.
#pragma once

#include "platform/buttons.h"
#include "platform/control.h"
#include "platform/page_control.h"
#include "platform/simple_controls.h"
#include "platform/string_grid.h"
#include "ui/main_window/grids/byggdel_grid.h"

// Every control of the page is a member here, and each takes its parent's address. Members are
// built in declaration order, so a new control must be declared below its parent.
struct AllmannaIndataSida {
  // TabSheet2 is the only member that needs the page control, so it alone is set in the
  // constructor list. It is declared first, so it is built before every control placed on it.
  explicit AllmannaIndataSida(plat::PageControl& pages)
      : TabSheet2{&pages, "TabSheet2", "Allmänna indata"} {}

  plat::TabSheet TabSheet2;
  plat::Panel Panel3{&TabSheet2, "Panel3"};
  plat::GroupBox GroupBox1{&Panel3, "GroupBox1"};
  plat::Edit Anl1{&GroupBox1, "Anl1"};
  plat::Edit Anl2{&GroupBox1, "Anl2"};
  plat::Panel Panel3Right{&Panel3, "Panel3Right"};
  plat::GroupBox GroupBox2{&Panel3Right, "GroupBox2"};
  plat::Edit Signatur{&GroupBox2, "Signatur"};
  plat::GroupBox GroupBox3{&Panel3Right, "GroupBox3"};
  plat::Edit Datum{&GroupBox3, "Datum"};
  plat::GroupBox GroupBox4{&Panel3Right, "GroupBox4"};
  plat::Edit RevDatum{&GroupBox4, "RevDatum"};
  plat::Panel Panel4{&TabSheet2, "Panel4"};
  plat::GroupBox GroupBox21{&Panel4, "GroupBox21"};
  // The column count and the first data row come from byggdel_grid. Those are the same constants
  // that the load, save and outside-temperature check use to index the grid.
  plat::StringGrid StringGrid3{&GroupBox21, "StringGrid3", byggdel_grid::kKolumner, 12,
                               byggdel_grid::kForstaRad};
  plat::Panel ByggdelKnappar{&GroupBox21, "ByggdelKnappar"};
  plat::SpeedButton InfogaByggdelSpeedButton{&ByggdelKnappar, "InfogaByggdelSpeedButton",
                                             "Infoga  "};
  plat::SpeedButton RaderaByggdelSpeedButton{&ByggdelKnappar, "RaderaByggdelSpeedButton", "Radera"};
  plat::SpeedButton HamtaByggDelar{&ByggdelKnappar, "HamtaByggDelar", "Hämta"};
  plat::SpeedButton SkrivByggdelSpeedButton{&ByggdelKnappar, "SkrivByggdelSpeedButton", "Utskrift"};
  plat::Panel Panel4Right{&Panel4, "Panel4Right"};
  plat::GroupBox GroupBox12{&Panel4Right, "GroupBox12"};
  plat::Label TilloppLabel{&GroupBox12, "TilloppLabel", "Tillopp"};
  // These three spin edits are the ones kSystemTemp maps to record 0. Saving also copies their
  // values into the project's rated temperatures.
  plat::SpinEdit TilloppTempSpinEdit{&GroupBox12, "TilloppTempSpinEdit"};
  plat::Label ReturLabel{&GroupBox12, "ReturLabel", "Retur"};
  plat::SpinEdit ReturTempSpinEdit{&GroupBox12, "ReturTempSpinEdit"};
  plat::Label RumLabel{&GroupBox12, "RumLabel", "Rum"};
  plat::SpinEdit RumsTempSpinEdit{&GroupBox12, "RumsTempSpinEdit"};
  plat::Panel SystemRad{&Panel4Right, "SystemRad"};
  plat::GroupBox GroupBox16{&SystemRad, "GroupBox16"};
  // Its value is stored in record 0 as a number, not as text.
  plat::SpinEdit MaxUnderDimSpinEdit{&GroupBox16, "MaxUnderDimSpinEdit"};
  plat::GroupBox GroupBox24{&SystemRad, "GroupBox24"};
  // TestUteTemperatur compares this text with the grid's outside-temperature cells as plain
  // strings, so "-14" does not match a cell holding "-14,0".
  plat::Edit UteTempEdit{&GroupBox24, "UteTempEdit"};
  plat::Label UteTempUnit{&GroupBox24, "UteTempUnit", "C"};
  plat::GroupBox GroupBox7{&SystemRad, "GroupBox7"};
  plat::Edit TilluftsTempAllm{&GroupBox7, "TilluftsTempAllm"};
  plat::Label TilluftsTempAllmUnit{&GroupBox7, "TilluftsTempAllmUnit", "C"};
  plat::GroupBox GroupBox31{&Panel4Right, "GroupBox31"};
  // The item order is the value saved in record 0 as ItemIndex text: 0 for Ingen, 1 for Omsättning
  // and 2 for Fasad. Reordering the items would change the meaning of files already saved.
  plat::RadioGroup InfiltrationRadioGroup{
      &GroupBox31, "InfiltrationRadioGroup", "Metod", {"Ingen", "Omsättning", "Fasad ( F o D)"}};
  plat::Panel InfiltrationFalt{&GroupBox31, "InfiltrationFalt"};
  plat::Label InfiltrationLabel{&InfiltrationFalt, "InfiltrationLabel", "Oms/h"};
  plat::Edit Infiltration{&InfiltrationFalt, "Infiltration"};
  plat::Label InfiltrationFoDLabel{&InfiltrationFalt, "InfiltrationFoDLabel", "l/s,m"};
  plat::Edit InfiltrationFoD{&InfiltrationFalt, "InfiltrationFoD"};
  plat::Panel EnergiRad{&Panel4Right, "EnergiRad"};
  plat::GroupBox GroupBox20{&EnergiRad, "GroupBox20"};
  plat::Label YearMedelTempLabel{&GroupBox20, "YearMedelTempLabel", "Årsmedeltemp C"};
  plat::SpinEdit YearMedelTemp{&GroupBox20, "YearMedelTemp"};
  plat::Label HeatToLabel{&GroupBox20, "HeatToLabel", "Värmeanl. i drift till"};
  plat::Label HeatToLabel2{&GroupBox20, "HeatToLabel2", "utetemperatur C"};
  plat::SpinEdit HeatTo{&GroupBox20, "HeatTo"};
  plat::GroupBox TotalGolvYta{&EnergiRad, "TotalGolvYta"};
  // Saving first turns an empty field into zero and then stores the text as a whole number.
  plat::Edit TotalYta{&TotalGolvYta, "TotalYta"};
  plat::Label Label33{&TotalGolvYta, "Label33", "m2"};

 protected:
  // Being protected, it can be called only from this struct and from types derived from it.
  void SetUpAllmannaIndata();
};
