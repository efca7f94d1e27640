/*
 * Sums radiator outputs over every room of a project file into the three totals of RadiatorSummor,
 * through one callback per room. Each room's slots are weighted by its count of equal rooms.
 */
#include "reports/radiator_summor.h"

#include <algorithm>

#include "platform/numbers.h"

namespace reports {

namespace {

void LaggTillRum(const project::IndataPost& rum, RadiatorSummor& summor) {
  const std::int64_t antal = rum.AntalLikaRum();
  const bool uteluft = rum.Uteluftdon();
  for (int k = 1; k <= project::IndataPost::kRadiatorer; ++k) {
    const std::string vald = rum.RadiatorEffekt(k);
    const std::string max = rum.RadiatorMaxEffekt(k);
    // A slot with neither text is unused and adds nothing.
    if (vald.empty() && max.empty()) continue;
    const std::int64_t e = vald.empty() ? 0 : plat::StrToInt(vald);
    const std::int64_t m = max.empty() ? 0 : plat::StrToInt(max);
    // Behind a vent the chosen output may be above the max one, and is then what it gives.
    const std::int64_t storst = vald.empty() ? m : max.empty() ? e : std::max(e, m);
    if (uteluft) summor.RadEffektUteluft += storst * antal;
    else summor.RadEffektAnvand += (vald.empty() ? m : e) * antal;
    if (!max.empty()) summor.RadEffektInstallerad += (uteluft ? storst : m) * antal;
  }
}

}  // namespace

RadiatorSummor SummeraRadiatorEffekt(const project::ProjektFil& fil) {
  RadiatorSummor summor;
  fil.LasVarjeRum([&](std::int64_t, const project::IndataPost& rum) { LaggTillRum(rum, summor); });
  return summor;
}

}  // namespace reports
