/*
 * Lays out the file page: a two-column grid of groups for opening and saving, deleting, the user
 * list, print text settings and add-on programs, with hints and limits set on their controls.
 */
#include "ui/main_window/filhantering/filhantering_sida.h"

#include "ui/main_window/layout_helpers.h"

using namespace plat;
using namespace layout;

void FilhanteringSida::SetUpFilhantering() {
  Column(TabSheet1);
  FilPanel.layout = LayoutKind::Grid;
  FilPanel.layoutColumns = 2;
  Group(GroupBox6, "Filhantering", LayoutKind::Vertical);
  OpenButton.glyph = "open";
  SaveAsButton.glyph = "save";
  // Saving under another name stays off until a project opens, when AktiveraProjektKontroller
  // turns it on.
  SaveAsButton.SetEnabled(false);
  Group(GroupBox5, "Radera", LayoutKind::Vertical);
  RaderaBiblButton.glyph = "delete";
  RaderaFilButton.glyph = "delete";
  Group(UserGroupBox, "Användare eller arbetsnummer", LayoutKind::Horizontal);
  UserGroupBox.SetHint("För att starta i senaste bibliotek för angiven användare");
  UserComboBox.SetMaxLength(20);
  UserComboBox.SetSorted(true);
  // Without completion, a new name that begins like a listed one stays as typed for
  // NyAnvButtonClick.
  UserComboBox.autoComplete = false;
  UserComboBox.SetHint("Dubbelklicka på namn för att visa senast använda bibliotek");
  UserComboBox.placement.stretch = 1;
  UserComboBox.placement.minWidth = 160;
  NyAnvButton.SetHint("Registrera ny användare eller arbetsnummer");
  RedigeraUserButton.SetHint("Redigera användar fil");
  Group(TextStorlekGroupBox, "Textstyrning utskift", LayoutKind::Grid, 2);
  // Text height runs from 8 to 12 and line spacing from 10 to 20, both starting at 10.
  TextStorlek.SetLimits(8, 12);
  TextStorlek.SetValue(10);
  Radavst.SetLimits(10, 20);
  Radavst.SetValue(10);
  Width(TextStorlek, 60);
  Width(Radavst, 60);
  TextStorlek.SetFontColor(colors::kNavy);
  Radavst.SetFontColor(colors::kNavy);
  Group(MaterialData, "Tilläggsprogram", LayoutKind::Vertical);
  MaterialData.SetShowHint(true);
  Pixels.placement.stretch = 1;
}
