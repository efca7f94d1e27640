/*
 * Lays out the page in two parts. The top row holds the plant lines, the signature and the two
 * dates. The lower row has the building-part grid with its buttons, and beside it a fixed-width
 * column with the system temperatures, the limits, infiltration and the annual-energy data. Apart
 * from placing controls, it sets the start values, limits and steps of the spin edits, the maximum
 * text lengths, the hints and the navy font. It also makes the grid editable. HamtaAllmIndata
 * later sets many of the same controls from record 0.
 */
#include "ui/main_window/allmanna_indata/allmanna_indata_sida.h"

#include "ui/main_window/grids/byggdel_grid.h"
#include "ui/main_window/layout_helpers.h"

using namespace plat;
using namespace layout;

void AllmannaIndataSida::SetUpAllmannaIndata() {
  Column(TabSheet2);
  Row(Panel3);
  Group(GroupBox1, "Anläggning", LayoutKind::Vertical);
  GroupBox1.placement.stretch = 1;
  // The plant lines take at most 60 characters each and the signature 25.
  Anl1.SetMaxLength(60);
  Anl2.SetMaxLength(60);
  Panel3Right.layout = LayoutKind::Grid;
  Panel3Right.layoutColumns = 2;
  Group(GroupBox2, "Signatur", LayoutKind::Vertical);
  GroupBox2.placement.colSpan = 2;
  Signatur.SetMaxLength(25);
  Group(GroupBox3, "Datum skapad", LayoutKind::Vertical);
  Group(GroupBox4, "Datum reviderad", LayoutKind::Vertical);
  Width(Datum, 110);
  Width(RevDatum, 110);

  Row(Panel4);
  Panel4.placement.stretch = 1;
  Group(GroupBox21, "Byggdelars data", LayoutKind::Vertical);
  GroupBox21.placement.stretch = 1;
  StringGrid3.placement.stretch = 1;
  Row(ByggdelKnappar);
  InfogaByggdelSpeedButton.SetHint("Lägg till ny rad efter markerad rad");
  RaderaByggdelSpeedButton.SetHint("Radera markerad rad");
  HamtaByggDelar.SetHint("Hämta från befintlig fil");
  SkrivByggdelSpeedButton.glyph = "print";

  Column(Panel4Right);
  Panel4Right.placement.fixedWidth = 370;
  Group(GroupBox12, "Systemtemperatur värme", LayoutKind::Grid, 6);
  // Flow and return are both limited to 5–95 in steps of 5. Their defaults of 55 and 45 keep the
  // return below the flow. The room temperature gets a value here but no limits.
  TilloppTempSpinEdit.SetLimits(5, 95);
  TilloppTempSpinEdit.SetIncrement(5);
  TilloppTempSpinEdit.SetValue(55);
  ReturTempSpinEdit.SetLimits(5, 95);
  ReturTempSpinEdit.SetIncrement(5);
  ReturTempSpinEdit.SetValue(45);
  RumsTempSpinEdit.SetValue(20);
  Row(SystemRad);
  Group(GroupBox16, "Tillåten underdimens. %", LayoutKind::Vertical);
  // The allowed under-dimensioning is a percentage from 0 to 50 in steps of 5, starting at 5.
  MaxUnderDimSpinEdit.SetLimits(0, 50);
  MaxUnderDimSpinEdit.SetIncrement(5);
  MaxUnderDimSpinEdit.SetValue(5);
  Group(GroupBox24, "Utetemp.", LayoutKind::Horizontal);
  GroupBox24.SetHint("För beräkning av infiltration");
  UteTempEdit.SetText("-14");
  Width(UteTempEdit, 40);
  Group(GroupBox7, "Tilluftstemp.", LayoutKind::Horizontal);
  GroupBox7.SetHint("Sätt utetemperatur vid frånluftssystem");
  // Three characters hold a sign and two digits, for example "-15".
  TilluftsTempAllm.SetMaxLength(3);
  TilluftsTempAllm.SetText("18");
  Width(TilluftsTempAllm, 40);
  Group(GroupBox31, "Infiltration", LayoutKind::Horizontal);
  // Index 1 is the second item, "Omsättning", so the air-change method is chosen by default.
  InfiltrationRadioGroup.SetItemIndex(1);
  InfiltrationRadioGroup.placement.stretch = 1;
  InfiltrationFalt.layout = LayoutKind::Grid;
  InfiltrationFalt.layoutColumns = 2;
  Infiltration.SetHint("0,50 vid självdragssystem");
  // The default rates are written with a decimal comma.
  Infiltration.SetText("0,10");
  InfiltrationFoD.SetHint("l/s för löpmeter karm fönster och dörr");
  InfiltrationFoD.SetText("0,10");
  Width(Infiltration, 50);
  Width(InfiltrationFoD, 50);
  Row(EnergiRad);
  Group(GroupBox20, "Årsenergiunderlag", LayoutKind::Grid, 2);
  At(YearMedelTempLabel, 0, 0);
  At(YearMedelTemp, 0, 1);
  At(HeatToLabel, 1, 0, 1, 2);
  At(HeatToLabel2, 2, 0);
  At(HeatTo, 2, 1);
  // The annual mean runs from -2 to 8 in steps of 2 and starts at its upper limit. HeatTo gets a
  // start value of 11 but no limits.
  YearMedelTemp.SetLimits(-2, 8);
  YearMedelTemp.SetIncrement(2);
  YearMedelTemp.SetValue(8);
  HeatTo.SetValue(11);
  Width(YearMedelTemp, 50);
  Width(HeatTo, 50);
  GroupBox20.placement.stretch = 1;
  TotalGolvYta.placement.fixedWidth = 165;
  for (SpinEdit* e :
       {&TilloppTempSpinEdit, &ReturTempSpinEdit, &RumsTempSpinEdit, &MaxUnderDimSpinEdit})
    Width(*e, 55);
  Group(TotalGolvYta, "Total golvyta i byggnad", LayoutKind::Horizontal);
  TotalGolvYta.SetShowHint(true);
  Width(TotalYta, 60);

  for (Edit* e : {&Anl1, &Anl2, &Signatur, &Datum, &RevDatum, &UteTempEdit, &TilluftsTempAllm,
                  &Infiltration, &InfiltrationFoD, &TotalYta})
    e->SetFontColor(colors::kNavy);
  for (SpinEdit* e : {&YearMedelTemp, &HeatTo, &TilloppTempSpinEdit, &ReturTempSpinEdit,
                      &RumsTempSpinEdit, &MaxUnderDimSpinEdit})
    e->SetFontColor(colors::kNavy);

  // The grid allows editing in its cells, selecting a range of cells, and moving between cells
  // with Tab.
  StringGrid3.options.editing = true;
  StringGrid3.options.rangeSelect = true;
  StringGrid3.options.tabs = true;
  // The name column's length is capped by the same byggdel_grid constant the grid code uses.
  StringGrid3.SetColMaxLength(byggdel_grid::kNamn, byggdel_grid::kNamnTecken);
  // The widths are given in column order, starting with the wide name column.
  SetColWidths(StringGrid3, {120, 55, 50, 70, 45, 45, 50});
}
