// A room record's radiators in the radiator grid, shared by loading a room, copying another
// room's radiators and copying a room from another project.
#pragma once

#include "project/indata_post.h"

class TForm1;

namespace radiator_rader {

// Rows 1 on get the record's radiators in slot order, an empty slot before named ones left
// out so that none is lost to the gap; one empty row follows them while there is room. In
// copy mode the reserve column stays empty.
void Visa(TForm1& f, const project::IndataPost& post, bool kopia);
// The same over every row of the grid: the rows after the radiators are emptied, so that none
// of the room shown before is left, and the grid ends with all its rows. As in copy mode, the
// reserve column stays empty.
void VisaVarjePlats(TForm1& f, const project::IndataPost& post);

}  // namespace radiator_rader
