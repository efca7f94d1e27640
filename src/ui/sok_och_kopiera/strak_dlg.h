// The room search dialog: a room number, or a text sought in the room names, and the rooms
// found. It lives as long as the program, so the search text and the "Sök strängar" box carry
// over from one search to the next.
#pragma once

#include <string>

#include "platform/buttons.h"
#include "platform/combo_box.h"
#include "platform/form.h"
#include "platform/simple_controls.h"

class TStrakDlg : public plat::Form {
 public:
  explicit TStrakDlg(plat::Application& app);

  // What every caller does before the search: its caption, the number sought last in the
  // number box, the boxes as plain edit lines and no rooms found yet.
  void Forbered(const std::string& caption, const std::string& soktRumNr);
  // The second showing, after more than one room was found: the hits as lists to pick from.
  void VisaTraffar();

  plat::Panel Falt{this, "Falt"};
  plat::GroupBox GroupBox1{&Falt, "GroupBox1"};
  plat::ComboBox StrackNr{&GroupBox1, "StrackNr"};
  plat::GroupBox GroupBox2{&Falt, "GroupBox2"};
  plat::Label SoekLabel{&GroupBox2, "SoekLabel", "Sök"};
  plat::ComboBox RumsNamn{&GroupBox2, "RumsNamn"};
  plat::Label FunnaLabel{&GroupBox2, "FunnaLabel", "Funna"};
  plat::ComboBox RumsNamnFunnet{&GroupBox2, "RumsNamnFunnet"};
  plat::CheckBox SoekStrangarCheckBox{&GroupBox2, "SoekStrangarCheckBox", "Sök strängar"};
  plat::Panel Knappar{this, "Knappar"};
  plat::Button OKBtn{&Knappar, "OKBtn", "OK"};
  plat::Button CancelBtn{&Knappar, "CancelBtn", "Avbryt"};
  plat::Button HelpBtn{&Knappar, "HelpBtn", "&Sök"};

 private:
  void StrackNrChange();
  void RumsNamnChange();
  void RumsNamnFunnetChange();
};
