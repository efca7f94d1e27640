// The directory chooser: a directory list with its drive and its path label, in which the user
// removes empty directories one after the other until the dialog is cancelled. Save as points
// its list at the new project's directory.
#pragma once

#include "platform/buttons.h"
#include "platform/combo_box.h"
#include "platform/directory_list_box.h"
#include "platform/form.h"
#include "platform/simple_controls.h"

class TChooseDirForm : public plat::Form {
 public:
  explicit TChooseDirForm(plat::Application& app);

  plat::Panel Panel1{this, "Panel1"};
  plat::Label Label1{&Panel1, "Label1", ""};
  plat::Panel Falt{this, "Falt"};
  plat::Label KatalogLabel{&Falt, "KatalogLabel", "&Katalog"};
  plat::Label KatalogvalLabel{&Falt, "KatalogvalLabel", "Katalog&val"};
  plat::DirectoryListBox DirectoryListBox1{&Falt, "DirectoryListBox1"};
  plat::Edit Edit1{&Falt, "Edit1"};
  plat::Label EnhetLabel{&Falt, "EnhetLabel", "&Enhet"};
  plat::ComboBox DriveComboBox1{&Falt, "DriveComboBox1"};
  plat::Panel Knappar{&Falt, "Knappar"};
  plat::Button RaderaButton{&Knappar, "RaderaButton", "&Radera"};
  plat::Button BitBtn2{&Knappar, "BitBtn2", "Avbryt"};

 private:
  void FormActivate();
  void DirectoryListBox1Change();
  void DriveComboBox1Click();
  void RaderaButtonClick();
};
