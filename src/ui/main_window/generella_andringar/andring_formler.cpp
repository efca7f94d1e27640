// The formulas of the general changes over stored texts: one surface's transmission, a room's
// supply-air power and its air-change flow. They are the room page's formulas, so a room shows
// the same figures whichever of the two computed it last.
#include <string>

#include "calc/infiltration.h"
#include "calc/tilluft.h"
#include "calc/transmission.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "ui/main_window/main_window.h"

using namespace plat;

std::optional<Extended> TForm1::TransEffektChange(const std::string& Antal,
                                                  const std::string& Bredd, const std::string& Hojd,
                                                  const std::string& Uvarde,
                                                  const std::string& TempInne,
                                                  const std::string& TempUte,
                                                  const std::string& PaSlag) const {
  const char sep = Separator();
  // Named, so that the choice below picks one of two texts instead of copying either.
  static const std::string kEtt = "1";
  static const std::string kNoll = "0";
  calc::YtRad rad;
  try {
    rad = {StrToFloat(Antal.empty() || Antal == kNoll ? kEtt : Antal, sep),
           StrToFloat(Bredd, sep),
           StrToFloat(Hojd, sep),
           StrToFloat(Uvarde, sep),
           StrToFloat(TempInne, sep),
           StrToFloat(TempUte, sep),
           StrToFloat(PaSlag.empty() ? kNoll : PaSlag, sep)};
  } catch (const ConvertError&) {
    return std::nullopt;
  }
  return calc::TransmissionYta(rad);
}

std::string TForm1::TilluftEffektChange(const std::string& TilluftFlow,
                                        const std::string& TilluftTemp,
                                        const std::string& TempInne) const {
  const char sep = Separator();
  return IntToStr(calc::TilluftsEffekt(StrToFloat(TilluftFlow, sep), StrToFloat(TempInne, sep),
                                       StrToFloat(TilluftTemp, sep)));
}

std::string TForm1::InfiltrationFlowChange(const std::string& Langd, const std::string& Bredd,
                                           const std::string& Hojd, const std::string& Oms) const {
  const char sep = Separator();
  return IntToStr(calc::InfiltrationsFlowOmsattning(StrToFloat(Oms, sep), StrToFloat(Langd, sep),
                                                    StrToFloat(Bredd, sep), StrToFloat(Hojd, sep)));
}
