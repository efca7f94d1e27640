/*
 * Builds the output-converter window and routes its events. The constructor lays out the fields,
 * sets the default temperatures and wires each edit's change handler. RadioGroup1Click enables,
 * locks and fills the new-system fields to suit the chosen question, and FormActivate reruns it
 * each time the window is activated. Return or the button runs the calculation for the question
 * selected in RadioGroup1.
 */
#include "ui/filter_och_omvandlare/nfaktor.h"

#include "ui/main_window/layout_helpers.h"

using namespace plat;
using namespace layout;

TNfaktor::TNfaktor(Application& app)
    : Form(app, "Nfaktor", "Fendalix - Omvandlare för effekt/n-faktor") {
  SetUpWindow();
  OnActivate = [this] { FormActivate(); };
  OnKeyDown = [this](int& key, ShiftState shift) { FormKeyDown(key, shift); };
  RadioGroup1.OnClick = [this] { RadioGroup1Click(); };
  SpeedButton1.OnClick = [this] { SpeedButton1Click(); };
  // These fields only refresh their red marking; Edit2, Edit5 and Edit7 have handlers of their
  // own.
  for (Edit* e : {&Edit1, &Edit3, &Edit4, &Edit6, &Edit8, &Edit9})
    e->OnChange = [this, e] { MarkeraTom(*e); };
  Edit2.OnChange = [this] { Edit2Change(); };
  Edit5.OnChange = [this] { Edit5Change(); };
  Edit7.OnChange = [this] { Edit7Change(); };
}

void TNfaktor::SetUpWindow() {
  borderStyle = BorderStyle::Dialog;
  stayOnTop = true;
  centered = false;
  keyPreview = true;
  clientWidth = 420;
  clientHeight = 190;
  layout = LayoutKind::Vertical;

  Row(Data);
  Data.placement.stretch = 1;
  Group(Befintliga, "Befintliga data", LayoutKind::Grid, 2);
  Group(Nya, "Nya data", LayoutKind::Grid, 2);
  Column(Val);
  RadioGroup1.SetItemIndex(kNFaktor);
  Edit5.SetHint("n-faktor");
  SpeedButton1.glyph = "ok";

  // Existing system 55/45/20, new system 80/60/20. Edit1 and Edit9 get no default.
  Edit2.SetText("55");
  Edit3.SetText("45");
  Edit4.SetText("20");
  Edit6.SetText("80");
  Edit7.SetText("60");
  Edit8.SetText("20");
  Edit5.SetText("  n-faktor");
  for (Edit* e : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit6, &Edit7, &Edit8, &Edit9, &Edit5}) {
    Width(*e, 60);
    e->SetFontColor(colors::kNavy);
  }
  // Edit1, Edit9 and Edit5 start red, as fields awaiting a value.
  for (Edit* e : {&Edit1, &Edit9, &Edit5}) e->SetColor(colors::kRed);
}

void TNfaktor::FormActivate() { RadioGroup1Click(); }

// Because keyPreview is set, Return reaches the form even while an edit has focus.
void TNfaktor::FormKeyDown(int& Key, ShiftState) {
  if (Key == keys::kReturn) SpeedButton1Click();
}

void TNfaktor::RadioGroup1Click() {
  // Edit6 to Edit8 are re-enabled first because the return-temperature question locks them.
  for (Edit* e : {&Edit6, &Edit7, &Edit8}) e->SetEnabled(true);
  switch (RadioGroup1.ItemIndex()) {
    case kUteffekt:
      Edit9.SetEnabled(false);
      Edit9.SetColor(colors::kButtonFace);
      Edit5.SetEnabled(true);
      Edit5.SetColor(colors::kWindow);
      Edit5Change();
      break;
    case kNFaktor:
      Edit9.SetEnabled(true);
      Edit9.SetColor(colors::kWindow);
      Edit5.SetEnabled(false);
      Edit5.SetColor(colors::kButtonFace);
      // Clears a new-system value that still equals the existing one, such as the copy of Edit2
      // that the return-temperature question leaves in Edit6.
      if (Edit6.Text() == Edit2.Text()) Edit6.SetText("");
      if (Edit7.Text() == Edit3.Text()) Edit7.SetText("");
      MarkeraTom(Edit9);
      break;
    case kReturtemp:
      Edit9.SetEnabled(true);
      Edit9.SetColor(colors::kWindow);
      Edit5.SetEnabled(true);
      Edit5.SetColor(colors::kWindow);
      // For this question the new supply and room temperatures are copied from the existing system
      // and locked, and the new return temperature, which is the answer, is emptied.
      Edit6.SetText(Edit2.Text());
      Edit6.SetEnabled(false);
      Edit7.SetText("");
      Edit7.SetEnabled(false);
      Edit8.SetText(Edit4.Text());
      Edit8.SetEnabled(false);
      MarkeraTom(Edit9);
      Edit5Change();
      break;
    default:
      break;
  }
}

// Any other index, such as no selection, does nothing.
void TNfaktor::SpeedButton1Click() {
  switch (RadioGroup1.ItemIndex()) {
    case kUteffekt:
      HittaUteffekt();
      break;
    case kNFaktor:
      HittaNFaktor();
      break;
    case kReturtemp:
      HittaReturTemp();
      break;
    default:
      break;
  }
}
