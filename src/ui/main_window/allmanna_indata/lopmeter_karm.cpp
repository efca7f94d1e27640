// The window and door frame length of a stored room, which the frame method's flow follows.
#include <cstdint>
#include <string>

#include "calc/infiltration.h"
#include "calc/single.h"
#include "platform/numbers.h"
#include "project/indata_post.h"
#include "ui/main_window/main_window.h"

using project::IndataPost;
using namespace plat;

float TForm1::LopmeterKarm(const IndataPost& rum) const {
  const char sep = Separator();
  float lopmeter = 0.0f;
  for (int k = 1; k <= IndataPost::kYtor; ++k) {
    if (!calc::ArFonsterEllerDorr(rum.Huvudyta(k), rum.Delyta(k))) continue;
    // The room page counts an empty count or "0" as one surface before it measures the frame.
    const std::string antalText = rum.Antal(k);
    const std::int32_t antal = antalText.empty() || antalText == "0" ? 1 : StrToInt(antalText);
    const float bredd = calc::ToSingle(StrToFloat(DecimalFormat(rum.Bredd(k)), sep));
    const float hojd = calc::ToSingle(StrToFloat(DecimalFormat(rum.Hojd(k)), sep));
    lopmeter = calc::LaggTillKarm(lopmeter, {antal, bredd, hojd});
  }
  return lopmeter;
}
