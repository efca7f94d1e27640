// The output converter: a radiator's output moved between an existing and a new heating
// system by the radiator output factor. It answers one of three questions: the new output,
// the exponent that turns one known output into another, or the return temperature that gives
// a wanted output. It works on its own fields only and touches no project data.
#pragma once

#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/simple_controls.h"

class TNfaktor : public plat::Form {
 public:
  explicit TNfaktor(plat::Application& app);

  // The questions of RadioGroup1, by item index.
  static constexpr int kUteffekt = 0;
  static constexpr int kNFaktor = 1;
  static constexpr int kReturtemp = 2;

  plat::Panel Data{this, "Data"};
  plat::GroupBox Befintliga{&Data, "Befintliga"};
  plat::Label Label2{&Befintliga, "Label2", "Tillopstemp"};
  plat::Edit Edit2{&Befintliga, "Edit2"};
  plat::Label Label3{&Befintliga, "Label3", "Returtemp"};
  plat::Edit Edit3{&Befintliga, "Edit3"};
  plat::Label Label4{&Befintliga, "Label4", "Rumstemp"};
  plat::Edit Edit4{&Befintliga, "Edit4"};
  plat::Label Label1{&Befintliga, "Label1", "Ineffekt"};
  plat::Edit Edit1{&Befintliga, "Edit1"};
  plat::GroupBox Nya{&Data, "Nya"};
  plat::Label Label6{&Nya, "Label6", "Tilloppstemp"};
  plat::Edit Edit6{&Nya, "Edit6"};
  plat::Label Label7{&Nya, "Label7", "Returtemp"};
  plat::Edit Edit7{&Nya, "Edit7"};
  plat::Label Label8{&Nya, "Label8", "Rumstemp"};
  plat::Edit Edit8{&Nya, "Edit8"};
  plat::Label Label9{&Nya, "Label9", "Uteffekt"};
  plat::Edit Edit9{&Nya, "Edit9"};
  plat::Panel Val{&Data, "Val"};
  plat::RadioGroup RadioGroup1{&Val, "RadioGroup1", "Sök", {"Uteffekt", "n-faktor", "Returtemp"}};
  plat::Edit Edit5{&Val, "Edit5"};
  plat::SpeedButton SpeedButton1{&Val, "SpeedButton1", "Beräkna"};

  void SpeedButton1Click();

 private:
  void SetUpWindow();
  void FormActivate();
  void FormKeyDown(int& Key, plat::ShiftState Shift);
  void RadioGroup1Click();
  // Red marking of the fields (nfaktor_markering.cpp).
  void MarkeraTom(plat::Edit& edit);
  void Edit2Change();
  void Edit5Change();
  void Edit7Change();
  // The three questions (nfaktor_berakning.cpp).
  void HittaUteffekt();
  void HittaNFaktor();
  void HittaReturTemp();
  float Faktor(int TilloppsTemp, int ReturTemp, int RumsTemp, float Nfaktor) const;
  // The exponent as typed, with the locale's decimal separator, as a 32-bit float.
  float LasNFaktor() const;
};
