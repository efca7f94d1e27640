// Re-rating the radiator outputs when the room or system temperatures change: every room's
// after a change of the system temperatures, else the shown room's grid for its own room
// temperature.
#include <optional>
#include <string>
#include <vector>

#include "calc/ny_effekt_kalkyl.h"
#include "calc/radiator_omrakning.h"
#include "platform/numbers.h"
#include "ui/main_window/grids/radiator_grid.h"
#include "ui/main_window/grids/yt_grid.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/radiator_varden.h"

using namespace radiator_grid;

namespace {

// A grid row's three outputs after the re-rating.
struct OmraknadRad {
  std::string vald, max, exakt;
};

}  // namespace

void TForm1::EffektKorrigering() {
  if (SystemTempAndrad) {
    SystemEffektChangeKontroll();
    SystemTempAndrad = false;
    Projekt.BefTilloppsTemp = TilloppTempSpinEdit.Value();
    Projekt.BefReturTemp = ReturTempSpinEdit.Value();
    Projekt.BefRumsTemp = RumsTempSpinEdit.Value();
    // Run from the room page, the pass leaves the room's own new temperature to the grid below.
    if (PageControl1.ActivePage() != &TabSheet3) return;
  }

  const std::string rumsTempText = StringGrid1.Cell(yt_grid::kTempInne, yt_grid::kForstaRad);
  std::optional<int> rumsTemp;
  if (!rumsTempText.empty()) rumsTemp = plat::StrToInt(rumsTempText);
  // Every row is computed before any is written, so a row that fails leaves none re-rated.
  std::vector<OmraknadRad> rader;
  for (int row = kForstaRad;
       row < StringGrid5.RowCount() && !StringGrid5.Cell(kMaxEffekt, row).empty(); ++row) {
    const float n = radiator_varden::Exponent(*this, StringGrid5.Cell(kNFaktor, row));
    const float gammal =
        calc::NyEffektKalkyl(Projekt.BefTilloppsTemp, Projekt.BefReturTemp, Projekt.MomRumsTemp, n);
    const float ny = calc::NyEffektKalkyl(TilloppTempSpinEdit.Value(), ReturTempSpinEdit.Value(),
                                          plat::StrToInt(rumsTempText), n);
    const std::string exaktText = StringGrid5.Cell(kMaxEffektExakt, row);
    const plat::Extended exakt =
        radiator_varden::Exakt(exaktText.empty() ? 0 : plat::StrToFloat(exaktText, Separator()),
                               StringGrid5.Cell(kMaxEffekt, row));
    OmraknadRad rad;
    rad.exakt = plat::FloatToStr(calc::Omrakna(exakt, gammal, ny), Separator());
    rad.max = radiator_varden::EffektText(plat::Round(plat::StrToFloat(rad.exakt, Separator())));
    rad.vald = StringGrid5.Cell(kEffekt, row);
    if (!rad.vald.empty()) {
      const int vald = plat::StrToInt(rad.vald);
      if (Uteluftdon.Checked())
        rad.vald = radiator_varden::EffektText(plat::Round(calc::Omrakna(vald, gammal, ny)));
      else if (vald > plat::StrToInt(rad.max)) rad.vald.clear();
    }
    rader.push_back(rad);
  }
  for (std::size_t i = 0; i < rader.size(); ++i) {
    const int row = kForstaRad + static_cast<int>(i);
    StringGrid5.SetCell(kMaxEffektExakt, row, rader[i].exakt);
    StringGrid5.SetCell(kMaxEffekt, row, rader[i].max);
    StringGrid5.SetCell(kEffekt, row, rader[i].vald);
  }
  StringGrid5.Repaint();
  if (rumsTemp) Projekt.MomRumsTemp = *rumsTemp;
  // The list's outputs were converted for the old room temperature.
  if (VisaRadiatorForm.Checked()) VisaRadiatorForm.SetChecked(false);
}
