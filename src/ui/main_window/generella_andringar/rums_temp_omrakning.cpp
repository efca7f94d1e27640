// During the general changes: the radiators of a room whose temperature moved away from the one
// its outputs are rated for, re-rated to the room's new temperature.
#include <string>

#include "calc/ny_effekt_kalkyl.h"
#include "calc/radiator_omrakning.h"
#include "platform/numbers.h"
#include "project/indata_post.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/radiator_varden.h"

using project::IndataPost;

// Re-rates only when the room temperature in slot 1 differs from the temperature its outputs are
// rated for.
void TForm1::KorrektionRadiatorEffekt(IndataPost& rum, int tillopp, int retur,
                                      int systemRumsTemp) const {
  const std::string rumsTemp = rum.TempInne(1);
  const std::string rated = rum.RumsTemp();
  if (rumsTemp != rated) {
    for (int k = 1; k <= IndataPost::kRadiatorer; ++k) {
      if (rum.RadiatorBeteckning(k).empty()) continue;
      const float n = radiator_varden::Exponent(*this, rum.RadiatorNFaktor(k));
      // A room with no rated temperature stored is taken as rated for the system room temperature.
      const float gammal = calc::NyEffektKalkyl(
          tillopp, retur, rated.empty() ? systemRumsTemp : plat::StrToInt(rated), n);
      const float ny = calc::NyEffektKalkyl(tillopp, retur, plat::StrToInt(rumsTemp), n);
      // The exact maximum output is scaled by the ratio of new to old rated output, and both its
      // exact and whole forms are written.
      const calc::MaxEffekt max =
          calc::OmraknaRumsTemp(static_cast<float>(radiator_varden::Exakt(
                                    rum.RadiatorMaxEffektExakt(k), rum.RadiatorMaxEffekt(k))),
                                gammal, ny);
      rum.SetRadiatorMaxEffektExakt(k, max.exakt);
      rum.SetRadiatorMaxEffekt(k, radiator_varden::EffektText(max.heltal));
      const std::string vald = rum.RadiatorEffekt(k);
      if (vald.empty()) continue;
      // Where the record's Uteluftdon is set, the chosen output is scaled the same way. Otherwise
      // it is kept, unless it now exceeds the new maximum, in which case it is cleared.
      if (rum.Uteluftdon())
        rum.SetRadiatorEffekt(k, radiator_varden::EffektText(
                                     plat::Round(calc::Omrakna(plat::StrToInt(vald), gammal, ny))));
      else if (plat::StrToInt(vald) > max.heltal) rum.SetRadiatorEffekt(k, "");
    }
  }
  // This runs after every case. A second pass then finds both temperatures equal and re-rates
  // nothing.
  rum.SetRumsTemp(rumsTemp);
}
