// The check of every room's radiators against its need.
#include <cstdint>
#include <string>
#include <vector>

#include "calc/radiator_kontroll.h"
#include "platform/numbers.h"
#include "project/indata_post.h"
#include "project/projekt_fil.h"
#include "ui/main_window/felmeddelande/fel_rader.h"
#include "ui/main_window/felmeddelande/radiator_kontroll.h"
#include "ui/main_window/main_window.h"

using project::IndataPost;

namespace {

// A stored power left empty is none.
std::int64_t Effekt(const std::string& text) { return text.empty() ? 0 : plat::StrToInt(text); }

// The chosen output where one is given, else the max output, of every slot that has a max
// output: a chosen output above the max counts as chosen.
std::int64_t RadiatorSumma(const IndataPost& rum) {
  std::int64_t summa = 0;
  for (int k = 1; k <= IndataPost::kRadiatorer; ++k) {
    const std::string max = rum.RadiatorMaxEffekt(k);
    if (max.empty()) continue;
    const std::string vald = rum.RadiatorEffekt(k);
    summa += plat::StrToInt(vald.empty() ? max : vald);
  }
  return summa;
}

std::int64_t Behov(const IndataPost& rum) {
  return Effekt(rum.TilluftsEffekt()) + Effekt(rum.InfiltrationEffekt()) +
         Effekt(rum.Transmission());
}

}  // namespace

void radiator_kontroll::Kontrollera(std::int64_t nr, const IndataPost& rum, int maxUnderDim,
                                    std::vector<fel_rader::Fel>& fel) {
  const std::int64_t summa = RadiatorSumma(rum);
  if (summa > 0 && calc::RadiatorSummaForLiten(summa, Behov(rum), maxUnderDim))
    fel.push_back({nr, rum.Rumsnamn(), fel_rader::kSummaUnderBehov});
}

bool TForm1::RadiatorEffektKontroll(std::vector<fel_rader::Fel>& fel) {
  const int maxUnderDim = MaxUnderDimSpinEdit.Value();
  const std::size_t fore = fel.size();
  ProjektFilen().LasVarjeRum([&](std::int64_t nr, const IndataPost& rum) {
    radiator_kontroll::Kontrollera(nr, rum, maxUnderDim, fel);
  });
  return fel.size() == fore;
}
