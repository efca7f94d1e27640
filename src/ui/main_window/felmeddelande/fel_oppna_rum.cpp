// A double click on a listed error opens its room on the "Indata" page.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/application.h"
#include "platform/numbers.h"
#include "project/projekt_fil.h"
#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/grids/byggdelsval_grid.h"
#include "ui/main_window/grids/fel_grid.h"
#include "ui/main_window/main_window.h"

void TForm1::StringGrid6DblClick() {
  const std::string text = StringGrid6.Cell(fel_grid::kNr, StringGrid6.Row());
  if (text.empty()) return;
  // The list may be older than the rooms: an error file from before rooms were deleted, or one
  // another program wrote. A room the project does not hold is not opened.
  const std::optional<std::int32_t> nr = falt::Heltal(text);
  if (!nr || *nr < 1 || *nr > ProjektFilen().AntalRum()) {
    Owner().Beep();
    return;
  }
  Nummer.SetText(plat::IntToStr(*nr));
  HamtaTransData(*nr, false);
  PageControl1.SetActivePage(&TabSheet3);
  TotalEffektClick();
  if (StringGrid4.Cell(byggdelsval_grid::kNamn, byggdelsval_grid::kForstaRad).empty())
    PageControl1Change();
}
