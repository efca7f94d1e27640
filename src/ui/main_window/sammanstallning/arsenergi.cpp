// "&Energi": the annual heating energy of the stored rooms, summed per room temperature over
// the degree hours of a year, into the memo `kWhYear`.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "calc/arsenergi.h"
#include "calc/infiltration.h"
#include "calc/summa64.h"
#include "calc/total.h"
#include "platform/application.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "project/indata_post.h"
#include "project/projekt_fil.h"
#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/grids/temp_grid.h"
#include "ui/main_window/main_window.h"

namespace {

using calc::Ganger;
using calc::Plus;

using namespace temp_grid;

// A whole number this computation wrote into the working grid itself.
std::int64_t Heltal64(const std::string& text) {
  std::int64_t value = 0;
  const auto [slut, fel] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (fel != std::errc() || slut != text.data() + text.size())
    throw plat::ConvertError("'" + text + "' är inte ett giltigt heltal");
  return value;
}

// Whether `row` holds a room temperature's group. Every group has its power, also one whose
// room temperature is empty, which then fails to convert; a project without rooms has none.
bool HarRumsTemp(const plat::StringGrid& grid, int row) {
  return row < grid.RowCount() && !grid.Cell(kEffekt, row).empty();
}

}  // namespace

void TForm1::EnergiSpeedButtonClick() {
  plat::Application& app = Owner();
  app.SetCursor(plat::CursorShape::Hourglass);
  Tm = YearMedelTemp.Value();
  // The floor areas come from the result view, which is built when it is chosen.
  if (VisaResultatRadioGroup.ItemIndex() == 0) VisaResultatRadioGroup.SetItemIndex(1);
  SummeraTotalEffekt();
  SummaGradTimmar();

  const int dut = plat::StrToInt(UteTempEdit.Text());
  std::int64_t energi = 0;
  for (int row = kForstaRad; HarRumsTemp(StringGrid7, row); ++row) {
    const int rumsTemp = plat::StrToInt(StringGrid7.Cell(kRumsTemp, row));
    energi = Plus(energi, calc::ArsEnergi(Heltal64(StringGrid7.Cell(kGradTimmar, row)),
                                          Heltal64(StringGrid7.Cell(kEffekt, row)), rumsTemp, dut));
  }
  std::optional<std::int64_t> totalYta;
  if (SaknasYtor) totalYta = plat::StrToInt(TotalYta.Text());
  const calc::EnergiPerYta perYta = calc::ArsEnergiPerYta(energi, SummaYtor, totalYta);

  // Written only once everything converted, so a failure leaves the lines shown before.
  kWhYear.SetLine(0, plat::IntToStr(energi) + " kWh");
  if (perYta.utfall == calc::YtUtfall::Varde)
    kWhYear.SetLine(1, plat::IntToStr(perYta.kWhPerM2) + " kWh/m" + "²");
  else if (perYta.utfall == calc::YtUtfall::Saknas) kWhYear.SetLine(1, "## kWh/m²");
  app.SetCursor(plat::CursorShape::Default);
}

void TForm1::SummeraTotalEffekt() {
  falt::TomFran(StringGrid7, kForstaRad);
  StringGrid7.SetRowCount(kForstaRad + 1);
  const auto metod = static_cast<calc::InfiltrationsMetod>(InfiltrationRadioGroup.ItemIndex());
  // One group per room temperature text, in the order the texts first occur: "20" and "20,0"
  // are two groups.
  struct Grupp {
    std::string rumsTemp;
    std::int64_t effekt;
  };
  std::vector<Grupp> grupper;
  std::unordered_map<std::string, std::size_t> gruppAv;
  ProjektFilen().LasVarjeRum([&](std::int64_t, const project::IndataPost& rum) {
    const std::int32_t transmission = plat::StrToInt(rum.Transmission());
    const std::int32_t tilluft = plat::StrToInt(rum.TilluftsEffekt());
    // Without infiltration its stored power is not read at all.
    const std::int32_t infiltration =
        metod == calc::InfiltrationsMetod::Ingen ? 0 : plat::StrToInt(rum.InfiltrationEffekt());
    const std::int64_t effekt =
        Ganger(calc::TotalEffekt(metod, tilluft, transmission, infiltration), rum.AntalLikaRum());
    const auto [grupp, ny] = gruppAv.try_emplace(rum.TempInne(1), grupper.size());
    if (ny) grupper.push_back({grupp->first, 0});
    grupper[grupp->second].effekt = Plus(grupper[grupp->second].effekt, effekt);
  });
  StringGrid7.SetRowCount(kForstaRad + std::max<int>(1, static_cast<int>(grupper.size())));
  for (std::size_t i = 0; i < grupper.size(); ++i) {
    const int row = kForstaRad + static_cast<int>(i);
    StringGrid7.SetCell(kRumsTemp, row, grupper[i].rumsTemp);
    StringGrid7.SetCell(kEffekt, row, plat::IntToStr(grupper[i].effekt));
  }
}

void TForm1::SummaGradTimmar() {
  const int heatTo = HeatTo.Value();
  for (int row = kForstaRad; HarRumsTemp(StringGrid7, row); ++row) {
    const int rumsTemp = plat::StrToInt(StringGrid7.Cell(kRumsTemp, row));
    StringGrid7.SetCell(kGradTimmar, row, plat::IntToStr(calc::GradTimmar(rumsTemp, Tm, heatTo)));
  }
}
