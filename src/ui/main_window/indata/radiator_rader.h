// A room record's radiators in the radiator grid, shared by loading a room, copying another
// room's radiators and copying a room from another project.
#pragma once

#include "project/indata_post.h"

class TForm1;

namespace radiator_rader {

// Rows 1 on get the record's radiators up to the first empty designation, one empty row
// after them while there is room; in copy mode the reserve column stays empty.
void Visa(TForm1& f, const project::IndataPost& post, bool kopia);
// Every slot into its row, the empty ones too, so that a radiator after an empty slot keeps
// its slot and every row of the room shown before is overwritten; the grid ends with all its
// rows. As in copy mode, the reserve column stays empty.
void VisaVarjePlats(TForm1& f, const project::IndataPost& post);

}  // namespace radiator_rader
