// The "Felmeddelande" page: the list of the project's errors and its printing.
#pragma once

#include "platform/buttons.h"
#include "platform/control.h"
#include "platform/page_control.h"
#include "platform/string_grid.h"
#include "ui/main_window/grids/fel_grid.h"

// Owns the error page's controls, each made with its parent and name. Members are built in the
// order they are declared, so each parent exists before the controls placed on it.
struct FelmeddelandeSida {
  explicit FelmeddelandeSida(plat::PageControl& pages)
      : TabSheet5{&pages, "TabSheet5", "Felmeddelande"} {}

  plat::TabSheet TabSheet5;
  plat::Panel FelTopp{&TabSheet5, "FelTopp"};
  plat::SpeedButton FelUtskriftSpeedButton{&FelTopp, "FelUtskriftSpeedButton", "&Utskrift"};
  // Built with the error grid's column count, its empty-state row count and its first data row,
  // the state that Tom and ResetDialog return it to.
  plat::StringGrid StringGrid6{&TabSheet5, "StringGrid6", fel_grid::kKolumner, fel_grid::kTomRader,
                               fel_grid::kForstaRad};

 protected:
  void SetUpFelmeddelande();
};
