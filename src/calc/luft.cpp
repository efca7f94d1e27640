/*
 * Supply air and infiltration share this one formula: the extended product checked, then rounded.
 */
#include "calc/luft.h"

namespace calc {

namespace {

constexpr plat::Extended kLuftVarme = 1.2L;

}  // namespace

std::int64_t LuftEffekt(plat::Extended flow, plat::Extended tempInne, plat::Extended tempLuft) {
  return plat::Round(plat::Checked(flow * kLuftVarme * (tempInne - tempLuft)));
}

}  // namespace calc
