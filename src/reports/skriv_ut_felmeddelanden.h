// The error report "FELMEDDELANDE": the project's error file as the last check wrote it, one
// line per error under the heading row, each room's errors together after a blank line.
#pragma once

#include "platform/printer.h"
#include "reports/utskriftsval.h"

namespace reports {

// One print job on `printer`. A missing project or error file fails before the job begins;
// an error file without records prints the page header, the block and the heading row.
void SkrivUtFelmeddelanden(plat::Printer& printer, const Utskriftsval& val);

}  // namespace reports
