// The "Sammanställning" page: every room's input or results in one list, the annual energy
// and the printing of reports.
#pragma once

#include <cstdint>

#include "platform/buttons.h"
#include "platform/control.h"
#include "platform/page_control.h"
#include "platform/simple_controls.h"
#include "platform/string_grid.h"
#include "ui/main_window/grids/summa_grid.h"
#include "ui/main_window/grids/temp_grid.h"

struct SammanstallningSida {
  explicit SammanstallningSida(plat::PageControl& pages)
      : TabSheet4{&pages, "TabSheet4", "Sammanställning"} {}

  plat::TabSheet TabSheet4;
  plat::Panel SummaTopp{&TabSheet4, "SummaTopp"};
  plat::RadioGroup VisaResultatRadioGroup{
      &SummaTopp, "VisaResultatRadioGroup", "Val", {"&Indata", "&Resultat"}};
  plat::Panel Panel9{&SummaTopp, "Panel9"};
  plat::CheckBox CheckBox1{&Panel9, "CheckBox1", "&Mängd"};
  plat::SpeedButton SkrivUtSpeedButton{&Panel9, "SkrivUtSpeedButton", "&Print"};
  plat::SpeedButton SoekResultatSpeedButton{&Panel9, "SoekResultatSpeedButton", "&Sök"};
  plat::Memo Memo1{&SummaTopp, "Memo1"};
  plat::GroupBox GroupBox25{&SummaTopp, "GroupBox25"};
  plat::SpeedButton EnergiSpeedButton{&GroupBox25, "EnergiSpeedButton", "&Energi"};
  plat::Memo kWhYear{&GroupBox25, "kWhYear"};
  plat::Edit Edit1{&TabSheet4, "Edit1"};
  plat::StringGrid StringGrid2{&TabSheet4, "StringGrid2", 16, summa_grid::kRaderVidStart,
                               summa_grid::kForstaRad};
  plat::StringGrid StringGrid7{&TabSheet4, "StringGrid7", temp_grid::kKolumner,
                               temp_grid::kRaderVidStart, temp_grid::kForstaRad};
  plat::StringGrid StringGrid8{&TabSheet4, "StringGrid8", 2, 2, 1};

  // Floor area of the dimensioned rooms (m², whole) and whether some room lacks its size, as
  // the last result view left them; the annual energy divides by them.
  std::int64_t SummaYtor = 0;
  bool SaknasYtor = false;

 protected:
  void SetUpSammanstallning();
};
