/*
 * Builds the radiator list window: the constructor lays out its controls through SetUpWindow, then
 * binds each window and control event to the form's handlers. The filter group and all of its
 * labels open the same filter dialog. FormCreate empties the chosen catalogue, so no catalogue is
 * read until one is picked.
 */
#include "ui/radiator_lista/radiator_lista.h"

#include "ui/main_window/layout_helpers.h"
#include "ui/main_window/main_window.h"

using namespace plat;
using namespace layout;

// The windows set must already hold Form1, since SetUpWindow reads the main window's room radiator
// grid.
TForm2::TForm2(Application& app, ProgramWindows& windows)
    : Form(app, "Form2", "Fendalix     RadiatorLista"), windows_(windows) {
  SetUpWindow();
  OnActivate = [this] { FormActivate(); };
  OnDeactivate = [this] { FormDeactivate(); };
  OnClose = [this](CloseAction& action) { FormClose(action); };
  OnConstrainedResize = [this](int& minW, int& minH, int& maxW, int& maxH) {
    FormConstrainedResize(minW, minH, maxW, maxH);
  };
  StringGrid1.OnMouseDown = [this](MouseButton button, int x, int y) {
    StringGrid1MouseDown(button, x, y);
  };
  ComboBox1.OnClick = [this] { ComboBox1Click(); };
  GroupBox2.OnClick = [this] { GroupBox2Click(); };
  // Headings and value labels are bound as well, so a click on any text in the filter opens the
  // dialog.
  for (Label* l : {&FilterTom, &HojdRubrik, &BreddRubrik, &EffektRubrik, &MinRubrik, &MinHojd,
                   &MinBredd, &MinEffekt, &MaxRubrik, &MaxHojd, &MaxBredd, &MaxEffekt})
    l->OnClick = [this] { GroupBox2Click(); };
}

void TForm2::SetUpWindow() {
  borderStyle = BorderStyle::SizeToolWin;
  stayOnTop = true;
  centered = false;
  // Over the room's radiator grid it would hide the rows a radiator is dropped on.
  placedClearOf = &windows_.Form1->StringGrid5;
  clientWidth = 560;
  clientHeight = 420;
  minWidth = 468;
  minHeight = 329;
  layout = LayoutKind::Vertical;

  Row(Panel1);
  Group(GroupBox1, "Fabrikat", LayoutKind::Vertical);
  ComboBox1.SetSorted(true);
  ComboBox1.placement.minWidth = 130;
  Group(GroupBox3, "Systemtemperatur", LayoutKind::Grid, 2);
  // Read-only, because each activation writes the project's temperatures here from the main
  // window.
  for (Edit* e : {&TilloppsTemp, &ReturTemp, &RumsTemp}) {
    e->SetReadOnly(true);
    e->SetColor(colors::kButtonFace);
    Width(*e, 35);
  }
  Group(GroupBox2, "Filter för radiatorvisning", LayoutKind::Grid, 4);
  GroupBox2.placement.stretch = 1;
  for (Label* l : {&MinHojd, &MinBredd, &MinEffekt, &MaxHojd, &MaxBredd, &MaxEffekt}) {
    l->placement.minWidth = 35;
    l->SetFontColor(colors::kNavy);
  }
  Beteckning.SetFontColor(colors::kNavy);
  Beteckning.showAccelChar = false;
  At(BetRubrik, 3, 0);
  At(Beteckning, 3, 1, 1, 3);

  for (Edit* e : {&Info1, &Info2}) {
    e->SetReadOnly(true);
    e->SetColor(colors::kButtonFace);
  }
  StringGrid1.placement.stretch = 1;
  StringGrid1.SetHint("Dra radiator till Radiatorval med musmarkör");
}

// With the choice's text empty, the catalogue read that the first activation makes returns at once
// and lists nothing.
void TForm2::FormCreate() { CurrentMaterial.clear(); }
