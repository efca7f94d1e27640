// Whether a room's radiators cover its need, allowing the project's under-sizing.
#pragma once

#include <cstdint>

namespace calc {

// True when radiators are chosen (`summa` above 0) and their sum lies below `behov` ×
// (100 − `maxUnderDim`) / 100, the limit formed in extended precision. A room without
// radiators is never too small.
bool RadiatorSummaForLiten(std::int64_t summa, std::int64_t behov, int maxUnderDim);

}  // namespace calc
