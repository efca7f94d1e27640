// The "Filhantering" page: opening and creating projects, deleting them, the user list, the
// print settings and the add-on programs.
#pragma once

#include "platform/buttons.h"
#include "platform/combo_box.h"
#include "platform/control.h"
#include "platform/page_control.h"
#include "platform/simple_controls.h"

// Owns the file page's controls, each given its parent. The tree runs from the tab to FilPanel,
// then to the five group boxes and their buttons and fields, with Pixels placed on the tab itself.
struct FilhanteringSida {
  explicit FilhanteringSida(plat::PageControl& pages)
      : TabSheet1{&pages, "TabSheet1", "Filhantering"} {}

  plat::TabSheet TabSheet1;
  plat::Panel FilPanel{&TabSheet1, "FilPanel"};
  plat::GroupBox GroupBox6{&FilPanel, "GroupBox6"};
  plat::SpeedButton OpenButton{&GroupBox6, "OpenButton", "Ny / Öppna"};
  // Off until a project is open; AktiveraProjektKontroller switches it together with the other
  // project controls.
  plat::SpeedButton SaveAsButton{&GroupBox6, "SaveAsButton", "&Spara som"};
  plat::GroupBox GroupBox5{&FilPanel, "GroupBox5"};
  plat::SpeedButton RaderaBiblButton{&GroupBox5, "RaderaBiblButton", "Radera Bibl"};
  plat::SpeedButton RaderaFilButton{&GroupBox5, "RaderaFilButton", "Radera Fil"};
  plat::GroupBox UserGroupBox{&FilPanel, "UserGroupBox"};
  // Holds the typed or chosen user name, which the user list's handlers look up in the user file.
  // While it is empty, the open dialog starts in the user's documents or in the open project's
  // directory.
  plat::ComboBox UserComboBox{&UserGroupBox, "UserComboBox"};
  plat::SpeedButton NyAnvButton{&UserGroupBox, "NyAnvButton", "Ny"};
  plat::SpeedButton RedigeraUserButton{&UserGroupBox, "RedigeraUserButton", "Redigera"};
  plat::GroupBox TextStorlekGroupBox{&FilPanel, "TextStorlekGroupBox"};
  plat::Label TextStorlekLabel{&TextStorlekGroupBox, "TextStorlekLabel", "Texthöjd"};
  // TextStorlek and Radavst are the print settings, and a change to either one runs
  // RumsnamnChange.
  plat::SpinEdit TextStorlek{&TextStorlekGroupBox, "TextStorlek"};
  plat::Label RadavstLabel{&TextStorlekGroupBox, "RadavstLabel", "Radavstånd"};
  plat::SpinEdit Radavst{&TextStorlekGroupBox, "Radavst"};
  plat::GroupBox MaterialData{&FilPanel, "MaterialData"};
  plat::SpeedButton MaterialButton{&MaterialData, "MaterialButton", "Materialdata"};
  plat::SpeedButton KonverteringButton{&MaterialData, "KonverteringButton", "Konvertering"};
  plat::SpeedButton RadiatorButton{&MaterialData, "RadiatorButton", "Radatordata"};
  plat::Label Pixels{&TabSheet1, "Pixels", "Pixels"};

 protected:
  void SetUpFilhantering();
};
