// A grid column held in one of the project record's arrays, read and written by slot.
#pragma once

#include <string>
#include <string_view>

#include "project/indata_post.h"

namespace grids {

using SlotGetter = std::string (project::IndataPost::*)(int) const;
using SlotSetter = void (project::IndataPost::*)(int, std::string_view);

struct PostKolumn {
  int kolumn;
  SlotGetter get;
  SlotSetter set;
  bool decimal;  // loaded through DecimalFormat, saved as typed
};

}  // namespace grids
