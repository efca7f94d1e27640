/*
 * Lays out the general-changes page as a column: first the top strip with the button, then the
 * grid, which takes the spare height, then a row of field groups. The present values are read-only
 * on a grey background, the new ones are typed in navy.
 */
#include "ui/main_window/generella_andringar/generella_andringar_sida.h"

#include "ui/main_window/grids/andring_grid.h"
#include "ui/main_window/layout_helpers.h"

using namespace plat;
using namespace layout;

void GenerellaAndringarSida::SetUpGenerellaAndringar() {
  Column(TabSheet6);
  Row(GenTopp);
  CalkSpeedButton.SetHint("Beräkna årsenergibehov");
  // Only the grid stretches, so the field row below keeps its own height when the page grows.
  StringGrid9.placement.stretch = 1;
  StringGrid9.SetFontColor(colors::kBlue);
  Row(GenFalt);
  Group(GroupBox26, "Tilluftstemperatur", LayoutKind::Horizontal);
  BefTempLuft.SetReadOnly(true);
  Group(GroupBox29, "Data för infiltration", LayoutKind::Horizontal);
  GroupBox29.placement.stretch = 1;
  Group(GroupBox27, "Utetemperatur", LayoutKind::Horizontal);
  GroupBox27.SetHint("För beräkning av infiltration");
  BefUteTemp.SetReadOnly(true);
  Group(GroupBox28, "Omsättningar", LayoutKind::Horizontal);
  BefOms.SetReadOnly(true);
  for (Edit* e : {&BefTempLuft, &NyTempLuft, &BefUteTemp, &NyUteTemp, &BefOms, &NyOms})
    Width(*e, 50);
  for (Edit* e : {&NyTempLuft, &NyUteTemp, &NyOms}) e->SetFontColor(colors::kNavy);
  for (Edit* e : {&BefTempLuft, &BefUteTemp, &BefOms}) e->SetColor(colors::kButtonFace);

  // The widths come in equal pairs, so each column of present values is as wide as the new column
  // beside it.
  SetColWidths(StringGrid9, {95, 95, 50, 50, 45, 45, 70, 70, 45, 45, 45, 45, 45, 45});
  // Editing is on for the whole grid; StringGrid9SelectCell keeps the present columns from being
  // chosen.
  StringGrid9.options.editing = true;
  StringGrid9.options.rangeSelect = true;
  // The new name is stored in the parts' and surfaces' name fields.
  StringGrid9.SetColMaxLength(andring_grid::kNyNamn, byggdel_grid::kNamnTecken);
}
