/*
 * Lays out the error page: the print button's strip above the error grid, which stretches and
 * sizes its number, room and message columns.
 */
#include "ui/main_window/felmeddelande/felmeddelande_sida.h"

#include "ui/main_window/layout_helpers.h"

using namespace plat;
using namespace layout;

void FelmeddelandeSida::SetUpFelmeddelande() {
  Column(TabSheet5);
  Row(FelTopp);
  FelUtskriftSpeedButton.SetHint("Skriv ut felmeddelande");
  FelUtskriftSpeedButton.glyph = "print";
  StringGrid6.placement.stretch = 1;

  SetColWidths(StringGrid6, {40, 130, 520});
  StringGrid6.options.rangeSelect = true;
}
