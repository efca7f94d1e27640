/*
 * Builds one room's result record for the results report. The total adds up the stored
 * transmission power, the supply-air power and, for infiltration choices 1 and 2, the infiltration
 * power. Each radiator slot adds to the max sum and the dimensioning sum and yields one text line.
 * The floor area is worked out last from the stored width and length.
 */
#include "reports/rums_resultat.h"

#include <algorithm>

#include "calc/single.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "project/decimal_format.h"

namespace reports {

namespace {

// Multiplies width by length after each is put into the given separator, and passes the product
// through calc::ToSingle. Any platform conversion error gives 0, which makes WattPerKvadratmeter
// return an empty text.
float Golvyta(const project::IndataPost& rum, char separator) {
  const std::string bredd = rum.RumsBredd();
  const std::string langd = rum.RumsLangd();
  if (bredd.empty() || langd.empty()) return 0;
  try {
    return calc::ToSingle(plat::StrToFloat(project::DecimalFormat(bredd, separator), separator) *
                          plat::StrToFloat(project::DecimalFormat(langd, separator), separator));
  } catch (const plat::PlatformError&) {
    return 0;
  }
}

std::string RadiatorText(const std::string& beteckning, const std::string& vald,
                         const std::string& max, bool uteluft) {
  // For example, 'R1', '800' and '1000' give 'R1, 800 W, (1000 W)'. Behind a vent the line becomes
  // '# R1, ...', which matches the legend in the results headings.
  std::string text = (uteluft ? "# " : "") + beteckning;
  if (!vald.empty()) text += ", " + vald + " W";
  return text + ", (" + max + " W)";
}

}  // namespace

RumsResultat BeraknaRum(const project::IndataPost& rum, int infiltrationMetod, char separator) {
  RumsResultat r;
  r.MedInfiltration = infiltrationMetod == 1 || infiltrationMetod == 2;
  // Only the first term is cast, but that widens every addition to 64 bits.
  r.Total = static_cast<std::int64_t>(plat::StrToInt(rum.Transmission())) +
            (r.MedInfiltration ? plat::StrToInt(rum.InfiltrationEffekt()) : 0) +
            plat::StrToInt(rum.TilluftsEffekt());

  const bool uteluft = rum.Uteluftdon();
  for (const int k : rum.RadiatorPlatser()) {
    const std::string beteckning = rum.RadiatorBeteckning(k);
    const std::string vald = rum.RadiatorEffekt(k);
    const std::string max = rum.RadiatorMaxEffekt(k);
    const std::int64_t m = plat::StrToInt(max);
    r.MaxSumma += m;
    // With a max of 1000: an empty choice counts 1000. A choice of 1200 counts 1200 behind a vent
    // and 1000 otherwise. A choice of 800 counts 800.
    if (vald.empty()) r.Dimensionering += m;
    else if (uteluft) r.Dimensionering += plat::StrToInt(vald);
    else r.Dimensionering += std::min<std::int64_t>(plat::StrToInt(vald), m);
    r.Radiatorer.push_back(RadiatorText(beteckning, vald, max, uteluft));
  }
  r.Golvyta = Golvyta(rum, separator);
  return r;
}

std::string WattPerKvadratmeter(const RumsResultat& r) {
  // The negated test also catches a NaN area. A FloatError from the division gives an empty text
  // instead of failing the report.
  if (!(r.Golvyta > 0)) return "";
  try {
    return plat::IntToStr(plat::Round(plat::Divide(r.Total, r.Golvyta))) + " W/m²";
  } catch (const plat::FloatError&) {
    return "";
  }
}

}  // namespace reports
