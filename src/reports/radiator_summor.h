// The radiator output of a whole project, as the results report closes with it: used, used
// behind outdoor-air vents, and installed at most. Every room counts as often as it occurs,
// over all of its 20 slots whatever their designation. The sums are 64-bit, so no project of
// many large rooms can overflow them.
#pragma once

#include <cstdint>

#include "project/projekt_fil.h"

namespace reports {

struct RadiatorSummor {
  std::int64_t RadEffektAnvand = 0;       // rooms without a vent: the chosen output, else max
  std::int64_t RadEffektUteluft = 0;      // rooms with a vent: the greater of chosen and max
  std::int64_t RadEffektInstallerad = 0;  // max output; behind a vent the greater of the two
};

// Reads every room of the project file; an output text that does not convert raises
// plat::ConvertError, a file that cannot be read plat::IoError.
RadiatorSummor SummeraRadiatorEffekt(const project::ProjektFil& fil);

}  // namespace reports
