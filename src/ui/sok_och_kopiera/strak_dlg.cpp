/*
 * Builds the room search dialog in its constructor, resets it before each search with Forbered,
 * and turns its boxes into pick lists with VisaTraffar once several rooms are found. Three change
 * handlers keep the number box in step with the name boxes, the list of names found being read by
 * index against the number box's list.
 */
#include "ui/sok_och_kopiera/strak_dlg.h"

#include "platform/application.h"

using plat::ComboStyle;

TStrakDlg::TStrakDlg(plat::Application& app) : Form(app, "StrakDlg", "Sök rum") {
  borderStyle = plat::BorderStyle::Dialog;
  clientWidth = 398;
  clientHeight = 180;
  centered = true;
  SetColor(0xC0C0C0);
  SetFontBold(true);
  layout = plat::LayoutKind::Vertical;

  Falt.layout = plat::LayoutKind::Horizontal;
  Falt.placement.stretch = 1;
  GroupBox1.SetCaption("Löpnummer");
  GroupBox1.SetHint("Sträckans ordningsnummer");
  GroupBox1.placement.fixedWidth = 100;
  StrackNr.SetStyle(ComboStyle::Simple);
  GroupBox2.SetCaption("Sök rum på namn/nr");
  GroupBox2.SetHint("Sök på rumsnamn eller nr eller båda");
  GroupBox2.layout = plat::LayoutKind::Grid;
  GroupBox2.layoutColumns = 2;
  GroupBox2.placement.stretch = 1;
  RumsNamn.SetStyle(ComboStyle::Simple);
  RumsNamnFunnet.SetStyle(ComboStyle::Simple);
  SoekStrangarCheckBox.SetHint(
      "Söker del av text i rumsnamn. Tex sök data ger svar på datarum, dataförråd, datacentral");
  // The box starts checked but disabled; RumsNamnChange enables it once a name is typed, and
  // disables and unchecks it when the name is emptied.
  SoekStrangarCheckBox.SetChecked(true);
  SoekStrangarCheckBox.SetEnabled(false);
  SoekStrangarCheckBox.placement.colSpan = 2;

  Knappar.layout = plat::LayoutKind::Horizontal;
  for (plat::Button* b : {&OKBtn, &CancelBtn, &HelpBtn}) b->placement.fixedWidth = 80;
  // OK and Avbryt close the modal dialog with their results; OK is the default button, so Enter
  // answers OK.
  OKBtn.modalResult = plat::ModalResult::Ok;
  OKBtn.isDefault = true;
  CancelBtn.modalResult = plat::ModalResult::Cancel;
  HelpBtn.SetVisible(false);

  StrackNr.OnChange = [this] { StrackNrChange(); };
  RumsNamn.OnChange = [this] { RumsNamnChange(); };
  RumsNamnFunnet.OnChange = [this] { RumsNamnFunnetChange(); };
  MoveFocus(&OKBtn);
}

// The number box is cleared of its earlier list before the number sought last is put back as its
// text.
void TStrakDlg::Forbered(const std::string& caption, const std::string& soktRumNr) {
  SetCaption(caption);
  StrackNr.Clear();
  StrackNr.SetText(soktRumNr);
  // Undoes VisaTraffar's drop-down style on both lists, so every search begins with plain edit
  // lines.
  for (plat::ComboBox* c : {&StrackNr, &RumsNamn, &RumsNamnFunnet}) c->SetStyle(ComboStyle::Simple);
  // RumsNamn is left as it is here, so the last search text stays in place for the next search.
  RumsNamnFunnet.Clear();
}

// Emptying the number box leaves a number to be chosen from the hits, through
// RumsNamnFunnetChange.
void TStrakDlg::VisaTraffar() {
  StrackNr.SetStyle(ComboStyle::DropDown);
  RumsNamnFunnet.SetStyle(ComboStyle::DropDown);
  StrackNr.SetText("");
}

void TStrakDlg::StrackNrChange() {
  // Only the exact text "0" is warned about; the text itself stays in the box.
  if (StrackNr.Text() == "0") Owner().ShowMessage("0 är ej tillåtet");
}

// Typing a name starts a search by name, so the number box is emptied either way.
void TStrakDlg::RumsNamnChange() {
  if (!RumsNamn.Text().empty()) {
    SoekStrangarCheckBox.SetEnabled(true);
  } else {
    SoekStrangarCheckBox.SetEnabled(false);
    SoekStrangarCheckBox.SetChecked(false);
    // Without a search text there are no hits left to pick from, so both lists are emptied and
    // shown as plain lines again.
    for (plat::ComboBox* c : {&RumsNamnFunnet, &StrackNr}) {
      c->Clear();
      c->SetStyle(ComboStyle::Simple);
    }
  }
  StrackNr.SetText("");
}

void TStrakDlg::RumsNamnFunnetChange() {
  // Takes the number at the same index as the name picked, so the found names and the number box's
  // items must be listed in the same order.
  StrackNr.SetText(StrackNr.Item(RumsNamnFunnet.ItemIndex()));
}
