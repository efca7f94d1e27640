// The "Generella ändringar" page: new values for every building part and the pass that
// writes them into every room.
#pragma once

#include "platform/buttons.h"
#include "platform/control.h"
#include "platform/page_control.h"
#include "platform/simple_controls.h"
#include "platform/string_grid.h"
#include "ui/main_window/grids/andring_grid.h"

// Every control is built with its parent, in member order, so TabSheet6 must be declared first:
// the members after it are put on it.
struct GenerellaAndringarSida {
  explicit GenerellaAndringarSida(plat::PageControl& pages)
      : TabSheet6{&pages, "TabSheet6", "Generella ändringar"} {}

  plat::TabSheet TabSheet6;
  plat::Panel GenTopp{&TabSheet6, "GenTopp"};
  plat::SpeedButton CalkSpeedButton{&GenTopp, "CalkSpeedButton", "Ändra och &Beräkna"};
  // The grid starts with kRaderVidStart rows, the count VisaGenerellaAndringar returns it to when
  // no project is open.
  plat::StringGrid StringGrid9{&TabSheet6, "StringGrid9", andring_grid::kKolumner,
                               andring_grid::kRaderVidStart, andring_grid::kForstaRad};
  plat::Panel GenFalt{&TabSheet6, "GenFalt"};
  plat::GroupBox GroupBox26{&GenFalt, "GroupBox26"};
  // In each group a read-only "Bef" field, filled from the room page by VisaBefintligaVarden,
  // stands beside a "Ny" field for the user's value.
  plat::Label BefTempLuftLabel{&GroupBox26, "BefTempLuftLabel", "Bef"};
  plat::Edit BefTempLuft{&GroupBox26, "BefTempLuft"};
  plat::Label NyTempLuftLabel{&GroupBox26, "NyTempLuftLabel", "Ny"};
  plat::Edit NyTempLuft{&GroupBox26, "NyTempLuft"};
  plat::Label TempLuftUnit{&GroupBox26, "TempLuftUnit", "C"};
  plat::GroupBox GroupBox29{&GenFalt, "GroupBox29"};
  plat::GroupBox GroupBox27{&GroupBox29, "GroupBox27"};
  plat::Label BefUteTempLabel{&GroupBox27, "BefUteTempLabel", "Bef"};
  plat::Edit BefUteTemp{&GroupBox27, "BefUteTemp"};
  plat::Label NyUteTempLabel{&GroupBox27, "NyUteTempLabel", "Ny"};
  plat::Edit NyUteTemp{&GroupBox27, "NyUteTemp"};
  plat::Label UteTempGenUnit{&GroupBox27, "UteTempGenUnit", "C"};
  // VisaBefintligaVarden disables this group when no infiltration method is chosen, and fills
  // BefOms from the field of the method in use.
  plat::GroupBox GroupBox28{&GroupBox29, "GroupBox28"};
  plat::Label BefOmsLabel{&GroupBox28, "BefOmsLabel", "Bef"};
  plat::Edit BefOms{&GroupBox28, "BefOms"};
  plat::Label NyOmsLabel{&GroupBox28, "NyOmsLabel", "Ny"};
  plat::Edit NyOms{&GroupBox28, "NyOms"};

 protected:
  void SetUpGenerellaAndringar();
};
