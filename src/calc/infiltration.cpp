/*
 * The flow comes from air changes or frame length, and the power from the shared air formula.
 */
#include "calc/infiltration.h"

#include "calc/luft.h"
#include "calc/single.h"

namespace calc {

namespace {

// One m³/h is 1/3.6 l/s.
constexpr plat::Extended kKubikPerTimmeTillLiterPerSekund = 3.6L;

// Only the first byte is compared, so lowercase or accented first letters never match.
bool BorjarMedFEllerD(std::string_view namn) {
  return !namn.empty() && (namn.front() == 'F' || namn.front() == 'D');
}

}  // namespace

std::int64_t InfiltrationsFlowOmsattning(plat::Extended oms, plat::Extended langd,
                                         plat::Extended bredd, plat::Extended hojd) {
  // Multiplied left to right in extended, and checked before rounding.
  return plat::Round(plat::Checked(oms * langd * bredd * hojd / kKubikPerTimmeTillLiterPerSekund));
}

bool ArFonsterEllerDorr(std::string_view huvudyta, std::string_view delyta) {
  return BorjarMedFEllerD(huvudyta) || BorjarMedFEllerD(delyta);
}

float LaggTillKarm(float summa, const KarmRad& rad) {
  const plat::Extended bredd = rad.bredd;
  const plat::Extended hojd = rad.hojd;
  // Example: antal 2, width 1.2, height 1.0 adds 2 × (2.4 + 2.0) = 8.8; the count is widened to
  // extended first.
  return AddToSingle(summa, static_cast<plat::Extended>(rad.antal) * (2.0L * bredd + 2.0L * hojd));
}

float LopmeterKarm(std::span<const KarmRad> rader) {
  float summa = 0.0f;
  for (const KarmRad& rad : rader) {
    // Each row is rounded to float once, when it is added.
    summa = LaggTillKarm(summa, rad);
  }
  return summa;
}

std::int64_t InfiltrationsFlowFasad(plat::Extended flowPerMeter, float lopmeter) {
  return plat::Round(plat::Checked(flowPerMeter * static_cast<plat::Extended>(lopmeter)));
}

std::int64_t InfiltrationEffekt(plat::Extended flow, plat::Extended tempInne,
                                plat::Extended tempUte) {
  // Same formula as the supply air, with the outdoor temperature in place of the supply-air
  // temperature.
  return LuftEffekt(flow, tempInne, tempUte);
}

}  // namespace calc
