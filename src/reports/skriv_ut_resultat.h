// The results report "RESULTAT": every stored room's heat loss by component and in total, how
// far its radiators cover it, its heat loss per square metre and its radiators; then the
// summary lines and the annual energy as the main window shows them, and the radiator output
// of the whole project. Rooms are printed as stored, not as the room page shows them.
#pragma once

#include <string>
#include <vector>

#include "platform/printer.h"
#include "reports/rapport_ram.h"
#include "reports/utskriftsval.h"

namespace reports {

// What the results report takes from the main window at the moment of printing.
struct ResultatFonster {
  int InfiltrationMetod = 0;         // item index of the infiltration choice
  char Decimaltecken = ',';          // the separator in force
  std::vector<std::string> Memo1;    // the summary's lines
  std::vector<std::string> KWhYear;  // the annual energy's lines
};

void SkrivUtResultat(plat::Printer& printer, const Utskriftsval& val,
                     const ResultatFonster& fonster);

// The three heading rows from the line at Ypos; Ypos is left on the third.
void SkrivResultatRubriker(RapportRam& ram);

}  // namespace reports
