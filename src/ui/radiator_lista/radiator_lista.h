// The radiator list: one maker's catalogue file (".krm" in the program directory), its
// radiators filtered and their outputs converted to the project's temperatures. A room's
// radiators are dragged from here onto the room page's radiator grid.
#pragma once

#include <cstdint>
#include <string>

#include "platform/combo_box.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/simple_controls.h"
#include "platform/string_grid.h"
#include "ui/program_windows.h"

class TForm2 : public plat::Form {
 public:
  TForm2(plat::Application& app, ProgramWindows& windows);

  plat::Panel Panel1{this, "Panel1"};
  plat::GroupBox GroupBox1{&Panel1, "GroupBox1"};
  plat::Label Antal{&GroupBox1, "Antal", "0 st"};
  plat::ComboBox ComboBox1{&GroupBox1, "ComboBox1"};
  plat::GroupBox GroupBox3{&Panel1, "GroupBox3"};
  plat::Label TilloppLabel{&GroupBox3, "TilloppLabel", "Tillopp"};
  plat::Edit TilloppsTemp{&GroupBox3, "TilloppsTemp"};
  plat::Label ReturLabel{&GroupBox3, "ReturLabel", "Retur"};
  plat::Edit ReturTemp{&GroupBox3, "ReturTemp"};
  plat::Label RumLabel{&GroupBox3, "RumLabel", "Rum"};
  plat::Edit RumsTemp{&GroupBox3, "RumsTemp"};
  // The filter: each label holds a filter value as text, empty for none. Only the filter
  // dialog writes them.
  plat::GroupBox GroupBox2{&Panel1, "GroupBox2"};
  plat::Label FilterTom{&GroupBox2, "FilterTom", ""};
  plat::Label HojdRubrik{&GroupBox2, "HojdRubrik", "Höjd"};
  plat::Label BreddRubrik{&GroupBox2, "BreddRubrik", "Bredd"};
  plat::Label EffektRubrik{&GroupBox2, "EffektRubrik", "Effekt"};
  plat::Label MinRubrik{&GroupBox2, "MinRubrik", "Min."};
  plat::Label MinHojd{&GroupBox2, "MinHojd", ""};
  plat::Label MinBredd{&GroupBox2, "MinBredd", ""};
  plat::Label MinEffekt{&GroupBox2, "MinEffekt", ""};
  plat::Label MaxRubrik{&GroupBox2, "MaxRubrik", "Max"};
  plat::Label MaxHojd{&GroupBox2, "MaxHojd", ""};
  plat::Label MaxBredd{&GroupBox2, "MaxBredd", ""};
  plat::Label MaxEffekt{&GroupBox2, "MaxEffekt", ""};
  plat::Label BetRubrik{&GroupBox2, "BetRubrik", "Bet."};
  plat::Label Beteckning{&GroupBox2, "Beteckning", ""};
  plat::Edit Info1{this, "Info1"};
  plat::Edit Info2{this, "Info2"};
  plat::StringGrid StringGrid1{this, "StringGrid1", 6, 2, 1};

  // The catalogue shown, and the list's top row kept while the window is hidden.
  std::string CurrentMaterial;
  // The catalogue whose radiators the list holds, empty while it holds none: what a drop
  // records, whatever the choice's text says meanwhile.
  std::string ListadMaterial;
  std::int16_t TopRow = 0;
  // The list cell of the last mouse press; a drop on the room's radiator grid takes its row.
  int SourceCol = 0;
  int SourceRow = 0;
  // The temperatures of the catalogue shown, from its header.
  int KatTillopp = 0;
  int KatRetur = 0;
  int KatRum = 0;
  // The output factor at the catalogue's temperatures for the radiator converted last.
  float KatFaktor = 0;

  void FormCreate();
  // Reads the catalogue named by the choice's text: filters its radiators and lists them at
  // the project's temperatures.
  void ComboBox1Click();
  void KolumnBredd();

 private:
  void SetUpWindow();
  void FormActivate();
  void FormClose(plat::CloseAction& action);
  void FormDeactivate();
  void FormConstrainedResize(int& minW, int& minH, int& maxW, int& maxH);
  void StringGrid1MouseDown(plat::MouseButton Button, int X, int Y);
  // Shows the filter dialog over the list's filter group.
  void GroupBox2Click();

  // An empty list with the count 0 and no information lines: what a failed read leaves.
  void TomLista();
  // A notice about the catalogue, shown once: the activations that closing it brings about
  // read the catalogue again and would show it again without end.
  void Notis(const std::string& text, plat::MsgIcon icon, bool beep);

  ProgramWindows& windows_;
  bool iAktivering_ = false;
  std::string visadNotis_;
};
