/*
 * Lays out the "Indata" page from controls that IndataSida has already created and parented,
 * working from TabSheet3 downward. The Column, Row, Group, At and Width helpers and the placement
 * fields decide how the controls nest and stretch. Edit and grid-column lengths are capped to what
 * the room record holds, computed outputs are made read-only and coloured apart from typed fields,
 * and the grids get their editing options and column widths. Nothing here links events; the layout
 * only works once the member controls exist.
 */
#include "ui/main_window/indata/indata_sida.h"

#include "project/indata_post.h"
#include "ui/main_window/grids/radiator_grid.h"
#include "ui/main_window/grids/yt_grid.h"
#include "ui/main_window/layout_helpers.h"

using namespace plat;
using namespace layout;

void IndataSida::SetUpIndata() {
  Column(TabSheet3);
  RumsSida.placement.stretch = 1;
  Row(RumsSida);
  Column(RumsVanster);
  RumsVanster.placement.stretch = 1;

  Row(Panel5);
  Group(GroupBox10, "Rums nr och namn", LayoutKind::Vertical);
  GroupBox10.placement.stretch = 2;
  // Capped at what the room record holds for a room name, so a typed name always fits when the
  // room is saved.
  Rumsnamn.SetMaxLength(project::IndataPost::kRumsnamnTecken);
  Group(GroupBox30, "Antal lika rum", LayoutKind::Horizontal);
  Width(AntalLikaRum, 40);
  Group(GroupBox11, "Total Effekt", LayoutKind::Horizontal);
  GroupBox11.SetHint("Klicka för att visa total effekt");
  // TotalEffekt is an output field: it is read-only and shows "0" until a result is written into
  // it.
  TotalEffekt.SetReadOnly(true);
  TotalEffekt.SetText("0");
  Group(GroupBox8, "Deleffekt ytor", LayoutKind::Horizontal);
  GroupBox8.SetHint("Klicka på yta så visas deleffekt här");
  DelEffekt.SetReadOnly(true);
  Group(GroupBox14, "Transmission ", LayoutKind::Horizontal);
  Transmission.SetReadOnly(true);
  for (Edit* e : {&TotalEffekt, &DelEffekt, &Transmission}) Width(*e, 60);

  Row(Panel5b);
  // GroupBox13 is laid out as a six-column grid, so the supply-air edits, their units and the
  // effect label share one row.
  Group(GroupBox13, "Tilluftsdata", LayoutKind::Grid, 6);
  Flow.SetText("0");
  TilluftsTempRum.SetMaxLength(3);
  TilluftsEffekt.SetReadOnly(true);
  for (Edit* e : {&Flow, &TilluftsTempRum, &TilluftsEffekt}) Width(*e, 45);
  Group(GroupBox19, "Beräkning infiltration", LayoutKind::Grid, 5);
  GroupBox19.placement.stretch = 1;
  InfiltrationsFlow.SetReadOnly(true);
  InfiltrationEffekt.SetReadOnly(true);
  Width(InfiltrationsFlow, 45);
  Width(InfiltrationEffekt, 45);
  Group(RumsDataGroupBox, "Rumsdata", LayoutKind::Grid, 6);
  // Places the room-size box at a fixed cell of GroupBox19's grid, beside the infiltration fields.
  At(RumsDataGroupBox, 0, 4);
  for (Edit* e : {&RumsLangd, &RumsBredd, &RumsHojd}) {
    e->SetMaxLength(7);
    Width(*e, 45);
  }

  // The surfaces above, the building-part choice and the radiators side by side below; their
  // heights follow the window (FormConstrainedResize).
  Panel6.layout = LayoutKind::Grid;
  Panel6.layoutColumns = 2;
  Panel6.spacing = 6;
  Panel6.placement.stretch = 1;
  // Panel8 and the surface group each span both columns of Panel6's two-column grid, and the
  // building-part choice and the radiators share the row below.
  At(Panel8, 0, 0, 1, 2);
  Row(Panel8);
  InfoRum.placement.fixedWidth = 150;
  // The limit of 60 matches the "Info max 60 tkn" label and the hint.
  Info.SetMaxLength(60);
  Info.SetHint("Anmärkningar för detta rum. Max 60 tecken");
  Info.placement.stretch = 1;
  Group(GroupBox15, "Ytor", LayoutKind::Vertical);
  At(GroupBox15, 1, 0, 1, 2);
  GroupBox15.placement.stretch = 1;
  StringGrid1.SetHint("Dra byggdelsdata med musmarkör från Byggdelsval");
  StringGrid1.placement.stretch = 1;
  Row(YtKnappar);
  InfogaYtorSpeedButton.SetHint("Lägger till ny rad efter markerad rad");
  RaderaYtorSpeedButton.SetHint("Radera markerad rad.");
  Group(GroupBox22, "Byggdelsval", LayoutKind::Vertical);
  GroupBox22.SetHint("Dubbelklicka på byggdel som skall kopieras till vald cell i ytor");
  GroupBox22.placement.fixedWidth = 160;
  At(GroupBox22, 2, 0);
  GroupBox22.placement.stretch = 1;
  StringGrid4.SetHint("Dra byggnadsdel till  Ytor med musmarkör");
  StringGrid4.placement.stretch = 1;
  Group(GroupBox23, "Radiatorval", LayoutKind::Horizontal);
  At(GroupBox23, 2, 1);
  GroupBox23.placement.stretch = 1;
  StringGrid5.placement.stretch = 1;
  RadiatorRad.layout = LayoutKind::Grid;
  RadiatorRad.layoutColumns = 2;
  RadiatorRad.placement.fixedWidth = 210;
  Uteluftdon.SetHint("Uteluftsdon bakom radiator");
  KopieraRadiatorSpeedButton.SetHint("Kopiera radiator från annat rum");
  RaderaRadiatorSpeedButton.SetHint("Radera markerad rad");
  Group(GroupBox9, "Summa W", LayoutKind::Horizontal);
  GroupBox9.placement.colSpan = 2;
  GroupBox9.SetHint("Erforderlig radiatoreffekt");
  SummaRadiatorEffekt.SetReadOnly(true);
  Width(SummaRadiatorEffekt, 55);
  ErforderligEffekt.placement.minWidth = 50;

  Column(Panel2);
  Panel2.placement.fixedWidth = 130;
  // The room-navigation column starts disabled, so its buttons cannot be used from this setup
  // alone.
  Panel2.SetEnabled(false);
  Group(GroupBox17, "Löpnr rum", LayoutKind::Horizontal);
  Nummer.SetReadOnly(true);
  Width(Nummer, 50);
  Group(GroupBox18, "Bläddra", LayoutKind::Grid, 2);
  GroupBox18.SetHint("Även PageUp och PageDown");
  SpinButton1.SetHint("Även PageUp och PageDown");
  At(SpinButton1, 0, 1, 2, 1);
  At(FramLabel, 0, 0);
  At(BakLabel, 1, 0);
  KopieraFilBitBtn1.SetHint("kopiera rum från en annan fil");
  KopieraFilBitBtn1.glyph = "copy";
  NyttRumSpeedButton.SetHint("Lägg till rum efter visat rum");

  // Fields the user types in are drawn in navy. The block below gives every read-only output, and
  // Nummer, a button-face background.
  for (Edit* e : {&Rumsnamn, &AntalLikaRum, &Flow, &TilluftsTempRum, &RumsLangd, &RumsBredd,
                  &RumsHojd, &Info})
    e->SetFontColor(colors::kNavy);
  for (Edit* e : {&TotalEffekt, &DelEffekt, &Transmission, &TilluftsEffekt, &InfiltrationsFlow,
                  &InfiltrationEffekt, &SummaRadiatorEffekt, &Nummer})
    e->SetColor(colors::kButtonFace);

  StringGrid1.options.editing = true;
  StringGrid1.options.rangeSelect = true;
  StringGrid1.options.tabs = true;
  // Both name columns are capped to the room record's surface-name length, so a name drawn from a
  // building part or typed by hand always fits.
  for (int col : {yt_grid::kHuvudyta, yt_grid::kDelyta})
    StringGrid1.SetColMaxLength(col, yt_grid::kNamnTecken);
  // Nine widths, one per yt_grid column in enum order from kHuvudyta to kPaslag.
  SetColWidths(StringGrid1, {95, 95, 40, 50, 60, 55, 40, 40, 45});
  StringGrid4.options.tabs = true;
  StringGrid4.SetColWidth(0, 130);
  SetColWidths(StringGrid5, {120, 45, 45, 60, 50});
  StringGrid5.options.editing = true;
  StringGrid5.options.rangeSelect = true;
  StringGrid5.options.tabs = true;
  // The length cap applies to the output editor; since only kEffekt can be selected in this grid,
  // it bounds the chosen output.
  StringGrid5.editorMaxLength = radiator_grid::kEffektTecken;
}
