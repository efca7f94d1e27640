// The check for rooms without transmission data, whose errors follow the radiator check's.
#include <cstdint>
#include <string>
#include <vector>

#include "project/indata_post.h"
#include "project/projekt_fil.h"
#include "ui/main_window/felmeddelande/fel_rader.h"
#include "ui/main_window/main_window.h"

bool TForm1::FelKontroll(std::vector<fel_rader::Fel>& fel) {
  const std::size_t fore = fel.size();
  ProjektFilen().LasVarjeRum([&](std::int64_t nr, const project::IndataPost& rum) {
    // An empty transmission was never worked out, which is no more data than a "0".
    const std::string transmission = rum.Transmission();
    if (transmission.empty() || transmission == "0")
      fel.push_back({nr, rum.Rumsnamn(), fel_rader::kIngaTransmissionsdata});
  });
  return fel.size() == fore;
}
