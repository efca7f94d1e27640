// The room's radiator sum against its need, and the radiator grid's drawing, which follows
// every edit of a chosen output. A text that does not convert (a damaged record) counts as
// absent here: painting must never raise.
#include <cstdint>
#include <optional>

#include "platform/numbers.h"
#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/grids/radiator_grid.h"
#include "ui/main_window/main_window.h"

using namespace radiator_grid;

void TForm1::SummaRadiatorEffektClick() {
  if (TotalEffekt.Text().empty()) TotalEffekt.SetText("0");
  RadiatorEffektSumma();
}

// Drawing runs this too: it writes only the sum and its colour, so painting never marks the
// room as changed.
void TForm1::RadiatorEffektSumma() {
  std::int64_t summa = 0;
  for (int row = kForstaRad; row < StringGrid5.RowCount(); ++row) {
    const std::string vald = StringGrid5.Cell(kEffekt, row);
    const std::string max = StringGrid5.Cell(kMaxEffekt, row);
    if (vald.empty() && max.empty()) break;
    std::optional<std::int32_t> effekt = falt::Heltal(vald);
    if (!effekt) effekt = falt::Heltal(max);
    summa += effekt.value_or(0);
  }
  SummaRadiatorEffekt.SetText(plat::IntToStr(summa));

  const std::int64_t behov = falt::Heltal(TotalEffekt.Text()).value_or(0);
  const plat::Extended grans =
      static_cast<plat::Extended>(behov * (100 - MaxUnderDimSpinEdit.Value())) / 100;
  if (summa < grans) SummaRadiatorEffekt.SetColor(plat::colors::kRed);
  else if (summa < behov) SummaRadiatorEffekt.SetColor(plat::colors::kYellow);
  else SummaRadiatorEffekt.SetColor(plat::colors::kButtonFace);
}

void TForm1::StringGrid5DrawCell(int ACol, int ARow, const plat::CellDrawState&,
                                 plat::CellPaint& Paint) {
  RadiatorEffektSumma();
  const bool uteluftdon = Uteluftdon.Checked();
  if (ARow < kForstaRad) {
    if (ACol == kEffekt && uteluftdon) {
      Paint.fill = true;
      Paint.background = plat::colors::kLime;
    }
    return;
  }
  if (ACol == kEffekt) {
    const std::optional<std::int32_t> vald = falt::Heltal(StringGrid5.Cell(kEffekt, ARow));
    const std::optional<std::int32_t> max = falt::Heltal(StringGrid5.Cell(kMaxEffekt, ARow));
    if (vald && max && *vald > *max) {
      Paint.bold = true;
      Paint.setFontColor = true;
      Paint.fontColor = uteluftdon ? plat::colors::kGreen : plat::colors::kRed;
    }
  } else if (!uteluftdon && ACol <= kMaxEffekt) {
    Paint.fill = true;
    Paint.background = plat::colors::kButtonFace;
  }
}
