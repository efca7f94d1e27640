// The input-data report ("INDATA"): the infiltration method, the system temperatures and the
// annual-energy inputs, then room after room in file order its name, supply air, infiltration,
// size and every surface, as typed. Nothing is computed but the layout.
#pragma once

#include <string>

#include "platform/printer.h"
#include "reports/utskriftsval.h"

namespace reports {

// What the report takes from the main window as it stands at the moment of printing.
struct IndataFonstervarden {
  int InfiltrationsMetod = -1;  // item index of the method choice; -1 when none is chosen
  std::string TilloppTemp;
  std::string ReturTemp;
  std::string RumsTemp;
  std::string YearMedelTemp;
  std::string HeatTo;
  // The decimal separator in force, into which the room sizes are put.
  char Separator = ',';
};

void SkrivUtIndata(plat::Printer& printer, const Utskriftsval& val,
                   const IndataFonstervarden& fonster);

}  // namespace reports
