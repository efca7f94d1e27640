/*
 * Computes each surface row's heat loss in extended precision, adds the rows in order into a
 * 32-bit float sum, and rounds that sum to an integer.
 */
#include "calc/transmission.h"

#include "calc/single.h"

namespace calc {

plat::Extended TransmissionYta(const YtRad& rad) {
  // A surcharge of 15 gives the factor 1.15; a surcharge of 0 gives 1.
  const plat::Extended tillagg = rad.paslag / 100.0L + 1.0L;
  return plat::Checked(rad.antal * rad.bredd * rad.hojd * rad.uVarde *
                       (rad.tempInne - rad.tempUte) * tillagg);
}

float LaggTillTransmission(float summa, const YtRad& rad) {
  return AddToSingle(summa, TransmissionYta(rad));
}

std::optional<std::int64_t> Kalkylera(std::span<const YtRad> rader) {
  if (rader.empty()) {
    return std::nullopt;
  }
  float summa = 0.0f;
  for (const YtRad& rad : rader) {
    summa = LaggTillTransmission(summa, rad);
  }
  return plat::Round(summa);
}

}  // namespace calc
