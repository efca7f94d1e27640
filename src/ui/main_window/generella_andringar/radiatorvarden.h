// The system temperatures and the allowed under-sizing with which the general changes re-rate
// and check the radiators: those the general page shows once it has loaded the changed
// record 0, as it does right after the change.
#pragma once

#include "project/indata_post.h"

class TForm1;

namespace generella {

struct Radiatorvarden {
  int tillopp = 0;
  int retur = 0;
  int rumsTemp = 0;
  int maxUnderDim = 0;
};

// From record 0 as the change leaves it; a record the page would not load leaves the page's.
Radiatorvarden LasRadiatorvarden(const TForm1& f, const project::IndataPost& allmant);

}  // namespace generella
