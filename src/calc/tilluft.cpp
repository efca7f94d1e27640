/*
 * Supply air uses the shared air formula with the supply-air temperature.
 */
#include "calc/tilluft.h"

#include "calc/luft.h"

namespace calc {

std::int64_t TilluftsEffekt(plat::Extended flow, plat::Extended rumsTemp,
                            plat::Extended tilluftsTemp) {
  return LuftEffekt(flow, rumsTemp, tilluftsTemp);
}

}  // namespace calc
