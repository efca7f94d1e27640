// One room's figures in the results report, worked out from its stored record: the total heat
// loss, the radiators listed with the output each is counted with, and the floor area.
//
// The radiators listed are those of every slot with a designation, in slot order, as the room
// page shows them: an empty slot between them is passed over. A radiator is counted with its
// max output when no output was chosen, with the chosen one behind an outdoor-air vent, and
// otherwise with the smaller of the two. Sums are 64-bit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "project/indata_post.h"

namespace reports {

struct RumsResultat {
  bool MedInfiltration = false;     // the infiltration power enters the total and is printed
  std::int64_t Total = 0;           // T, W
  std::int64_t Dimensionering = 0;  // D, W
  std::int64_t MaxSumma = 0;        // S, W
  float Golvyta = 0;                // A, m²; 0 when a size is empty or does not convert
  // A line a radiator: designation, chosen and max output.
  std::vector<std::string> Radiatorer;
};

// `infiltrationMetod` is the item index of the infiltration choice: 1 and 2 add the room's
// infiltration power, any other index leaves it out. Width and length are decimal texts in
// either separator, read under `separator`. A power or output text that does not convert
// raises plat::ConvertError.
RumsResultat BeraknaRum(const project::IndataPost& rum, int infiltrationMetod, char separator);

// T / A to the nearest whole number, halves to even; empty when the room has no area or the
// figure is beyond a whole number.
std::string WattPerKvadratmeter(const RumsResultat& r);

}  // namespace reports
