// The check of one room's radiators against its need, as the radiator check and the general
// changes make it for every room.
#pragma once

#include <cstdint>
#include <vector>

#include "project/indata_post.h"
#include "ui/main_window/felmeddelande/fel_rader.h"

namespace radiator_kontroll {

// Adds room `nr`'s error to `fel` when its radiators sum to less than its need less
// `maxUnderDim` per cent. The need of a room without radiators is not read: its powers may not
// be worked out yet.
void Kontrollera(std::int64_t nr, const project::IndataPost& rum, int maxUnderDim,
                 std::vector<fel_rader::Fel>& fel);

}  // namespace radiator_kontroll
