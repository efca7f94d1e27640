// The building-part report ("BYGGDELARS DATA"): the project's table of up to 30 building parts
// from record 0, as stored, one line per named part.
#pragma once

#include "platform/printer.h"
#include "reports/utskriftsval.h"

namespace reports {

void SkrivUtByggdelar(plat::Printer& printer, const Utskriftsval& val);

}  // namespace reports
