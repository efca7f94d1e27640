/*
 * Converts record 0's version text to an integer and turns a failed conversion into a refusal that
 * names the file.
 */
#include "project/fil_version.h"

#include "platform/errors.h"
#include "platform/numbers.h"

namespace project {

std::int32_t FilVersion(const IndataPost& allmant, const std::string& fil) {
  try {
    return plat::StrToInt(allmant.Version());
  } catch (const plat::ConvertError& e) {
    throw plat::ConvertError("Filen " + fil + " är inte ett projekt för Kalorvik.\r" + e.what());
  }
}

}  // namespace project
