/*
 * Turns the building's total power and its power per square metre into the memo's lines.
 * TotalEffekt picks W, kW or MW by size. EffektPerYta picks the area to divide by: the given total
 * area when it is larger than the rooms' summed areas, else the summed areas. Its second line
 * names the other area, or says why nothing is divided.
 */
#include "ui/main_window/sammanstallning/summa_memo.h"

#include "calc/en_decimal.h"
#include "platform/numbers.h"

namespace summa_memo {

namespace {

const std::string kKvm = "m²";

std::string WattPer(std::int64_t watt, std::int64_t yta) {
  // A zero area gives 0 instead of a division by zero; 12 345 W on 100 m² gives 123.45, rounded to
  // 123.
  const std::int64_t w = yta == 0 ? 0 : plat::Round(static_cast<plat::Extended>(watt) / yta);
  return plat::IntToStr(w);
}

}  // namespace

std::string TotalEffekt(std::int64_t watt) {
  const std::string rad = "Total effekt = ";
  // The test is strict, so exactly 1 000 000 W is still shown in kW.
  if (watt > 1'000'000) return rad + calc::EnDecimal(watt, 1'000'000) + " MW";
  if (watt >= 10'000) return rad + calc::EnDecimal(watt, 1'000) + " kW";
  return rad + plat::IntToStr(watt) + " W";
}

PerYta EffektPerYta(std::int64_t watt, std::int64_t summaYtor, bool saknasYtor,
                    std::int32_t totalYta, const std::string& totalYtaText) {
  const std::string summa = plat::IntToStr(summaYtor);
  if (totalYta == 0) {
    // No total area and a room without an area: no area covers the whole building, so no W/m² is
    // given.
    if (saknasYtor) return {"Finns rum utan angivan golvytor", "W/m² beräknas ej"};
    return {WattPer(watt, summaYtor) + "W/" + kKvm + " på summa ytor=" + summa + kKvm,
            "Ingen totalyta angiven"};
  }
  if (totalYta > summaYtor) {
    // The word "angiven" marks that rooms without areas left the total area as the only whole one.
    const std::string pa = saknasYtor ? " på angiven totalyta=" : " på totalyta=";
    return {WattPer(watt, totalYta) + " W/" + kKvm + pa + totalYtaText + kKvm,
            "Summa ytor=" + summa + kKvm};
  }
  const std::string angiven = "Angiven totalyta=" + totalYtaText + kKvm;
  // The summed areas are used although some rooms have none, and "OBS!" flags that the figure
  // leaves them out.
  if (saknasYtor)
    return {WattPer(watt, summaYtor) + "W/" + kKvm + " på summa ytor=" + summa + kKvm,
            angiven + "  OBS!"};
  return {WattPer(watt, summaYtor) + " W/" + kKvm + " på summa ytor=" + summa + kKvm, angiven};
}

}  // namespace summa_memo
