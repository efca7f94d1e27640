// The material-amount report "MATERIALMÄNGD": the project's material file as the last count
// left it, each catalogue's name over the radiators of it that the project uses and their
// amounts, which end where the heading "Mängd" ends.
#pragma once

#include "platform/printer.h"
#include "reports/utskriftsval.h"

namespace reports {

// One print job on `printer`. A missing project or material file fails before the job begins;
// a material file without records prints the page header, the block and the headings.
void SkrivUtMaterialmangd(plat::Printer& printer, const Utskriftsval& val);

}  // namespace reports
