// Searching the listed rooms by a part of their name, as the room search does: case does not
// count, by the locale's rules.
#include <string>

#include "platform/application.h"
#include "ui/sok_och_kopiera/kop_rum.h"

// A search that finds nothing keeps the text typed, so the user can correct it, and leaves
// the list where it was.
void TKopRum::SoekRumSpeedButton2Click() {
  ComboBox1.ClearItems();
  const plat::Locale& locale = Owner().GetLocale();
  const std::string sokt = locale.ToLower(ComboBox1.Text());
  for (int row = 1; row <= antalRum_; ++row) {
    const std::string namn = StringGrid1.Cell(kNamnKolumn, row);
    if (locale.ToLower(namn).find(sokt) != std::string::npos) ComboBox1.AddItem(namn);
  }
  if (ComboBox1.ItemCount() >= 2) {
    ComboBox1.SetStyle(plat::ComboStyle::DropDown);
    ComboBox1.DropDown();
  } else if (ComboBox1.ItemCount() == 1) {
    ComboBox1.SetStyle(plat::ComboStyle::Simple);
    ComboBox1.SetText(ComboBox1.Item(0));
    ComboBox1Click();
  } else {
    ComboBox1.SetStyle(plat::ComboStyle::Simple);
    Owner().Beep();
    Owner().ShowMessage("Hittade inget");
  }
  ComboBox1.SetFocus();
}

void TKopRum::ComboBox1Click() {
  for (int row = 1; row < StringGrid1.RowCount(); ++row) {
    if (StringGrid1.Cell(kNamnKolumn, row) == ComboBox1.Text()) {
      StringGrid1.SetTopRow(row);
      return;
    }
  }
}
