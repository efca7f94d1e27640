// The building-part changes put into one record's 30 slots: record 0's building-part table
// and a room's surfaces alike.
#pragma once

#include "project/indata_post.h"
#include "ui/main_window/generella_andringar/nya_varden.h"

class TForm1;

namespace generella {

// Every slot is matched by the names it held before the change, so two parts that swap
// names swap them. A sub-surface's U-value is stored less that of the main surface above it
// in this record, and it takes that main surface's temperatures and surcharge. True when a
// window or door slot changed its name or size, which moves the room's frame length.
bool AndraYtor(const TForm1& f, const NyaVarden& v, project::IndataPost& post);

}  // namespace generella
