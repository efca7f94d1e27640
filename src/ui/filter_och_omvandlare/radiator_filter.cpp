/*
 * Builds the filter dialog and ties each of its seven edits to a label member of TForm2 through a
 * pointer-to-member, so one handler serves them all. Editing any field sets FilterAndrat. Closing
 * hides the form, queues ComboBox1Click on the list only when FilterAndrat is set, and then asks
 * for the list to be shown. stanger_ is raised only while FormClose runs.
 */
#include "ui/filter_och_omvandlare/radiator_filter.h"

#include <utility>

#include "platform/application.h"
#include "ui/main_window/layout_helpers.h"
#include "ui/radiator_lista/radiator_lista.h"

using namespace plat;
using namespace layout;

TForm3::TForm3(Application& app, ProgramWindows& windows)
    : Form(app, "Form3", "Filter för radiatorvisning"), windows_(windows) {
  SetUpWindow();
  OnDeactivate = [this] { FormDeactivate(); };
  OnClose = [this](CloseAction& action) { FormClose(action); };
  // Each pair holds a dialog edit and a pointer to the TForm2 label of the same name. The lambda
  // captures both by value, so it still works after this local array is gone.
  const std::pair<Edit*, Label TForm2::*> falt[] = {
      {&MinHojd, &TForm2::MinHojd},      {&MaxHojd, &TForm2::MaxHojd},
      {&MinBredd, &TForm2::MinBredd},    {&MaxBredd, &TForm2::MaxBredd},
      {&MinEffekt, &TForm2::MinEffekt},  {&MaxEffekt, &TForm2::MaxEffekt},
      {&Beteckning, &TForm2::Beteckning}};
  for (const auto& [edit, etikett] : falt)
    edit->OnChange = [this, edit, etikett] { FaltChange(*edit, etikett); };
}

void TForm3::SetUpWindow() {
  borderStyle = BorderStyle::Dialog;
  stayOnTop = true;
  centered = false;
  clientWidth = 230;
  clientHeight = 110;
  layout = LayoutKind::Grid;
  layoutColumns = 4;
  // Only the six numeric edits get the fixed width of 50; the designation edit gets a grid span
  // instead.
  for (Edit* e : {&MinHojd, &MinBredd, &MinEffekt, &MaxHojd, &MaxBredd, &MaxEffekt}) {
    Width(*e, 50);
    e->SetFontColor(colors::kNavy);
  }
  Beteckning.SetFontColor(colors::kNavy);
  Beteckning.SetHint("Sök del av beteckning i radiatorbeteckning");
  At(BetRubrik, 3, 0);
  At(Beteckning, 3, 1, 1, 3);
}

void TForm3::FaltChange(Edit& falt, Label TForm2::*etikett) {
  FilterAndrat = true;
  (windows_.Form2->*etikett).SetCaption(falt.Text());
}

// Clicking anywhere else closes the dialog; closing it activates the list, which is no
// second loss of the activation to act on.
void TForm3::FormDeactivate() {
  if (IsShown() && !stanger_) Close();
}

void TForm3::FormClose(CloseAction& action) {
  // Hide keeps the form and its fields, so the texts last typed are there when the dialog opens
  // again.
  action = CloseAction::Hide;
  stanger_ = true;
  // A catalogue that cannot be read is reported; the dialog closes all the same.
  if (FilterAndrat) Owner().Dispatch([this] { windows_.Form2->ComboBox1Click(); });
  // It is cleared after the refresh is queued, so the next close refreshes only if a field is
  // edited again.
  FilterAndrat = false;
  Owner().Dispatch([this] { windows_.Form2->Show(); });
  // Any deactivation raised while FormClose is running finds stanger_ set and returns without
  // calling Close.
  stanger_ = false;
}
