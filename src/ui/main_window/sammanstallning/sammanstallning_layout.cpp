/*
 * Sets up the summary page's controls in one pass: the layout of the tab, top panel and energy
 * group, the hints, the read-only memos, and the fixed sizes, stretch factors and grid options.
 */
#include "ui/main_window/sammanstallning/sammanstallning_sida.h"

#include "ui/main_window/layout_helpers.h"

using namespace plat;
using namespace layout;

void SammanstallningSida::SetUpSammanstallning() {
  Column(TabSheet4);
  Row(SummaTopp);
  VisaResultatRadioGroup.placement.fixedWidth = 110;
  Column(Panel9);
  SkrivUtSpeedButton.SetHint("Skriv ut enligt val.");
  SkrivUtSpeedButton.glyph = "print";
  SoekResultatSpeedButton.SetHint("Visa sökt rum överst i listan.");
  Memo1.readOnly = true;
  for (int i = 0; i < 3; ++i) Memo1.SetLine(i, "");
  Memo1.placement.stretch = 2;
  Memo1.placement.fixedHeight = 60;
  Group(GroupBox25, "Årsenergi kWh", LayoutKind::Horizontal);
  GroupBox25.placement.stretch = 1;
  EnergiSpeedButton.SetHint("Beräkna årsenergibehov");
  kWhYear.readOnly = true;
  kWhYear.SetLine(0, "");
  kWhYear.placement.fixedHeight = 50;
  Edit1.SetReadOnly(true);
  Edit1.SetEnabled(false);
  StringGrid2.placement.stretch = 1;
  // StringGrid7 stays hidden because it only holds the working sums of the annual energy.
  StringGrid7.SetVisible(false);
  StringGrid7.defaultRowHeight = 24;
  // Shown only while the Mängd box is ticked; aqua is also one of the two colours a double click
  // switches between.
  StringGrid8.SetVisible(false);
  StringGrid8.SetColor(colors::kAqua);
  StringGrid8.options.classicDrawing = true;

  for (StringGrid* g : {&StringGrid2, &StringGrid7, &StringGrid8}) g->options.rangeSelect = true;
  StringGrid2.verticalScrollBarOnly = true;
  StringGrid7.options.colSizing = false;
  StringGrid7.options.thumbTracking = false;
}
