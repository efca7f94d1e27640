// A room record's radiators in the radiator grid, shared by loading a room and copying another
// room's radiators.
#pragma once

#include "project/indata_post.h"

class TForm1;

namespace radiator_rader {

// Rows 1 on get the record's radiators up to the first empty designation, one empty row
// after them while there is room; in copy mode the reserve column stays empty.
void Visa(TForm1& f, const project::IndataPost& post, bool kopia);

}  // namespace radiator_rader
