// The general changes written into record 0 and every room: each room's surfaces, supply air,
// infiltration and transmission recomputed with the room page's formulas. Every record is
// computed before any is written, so a room that cannot be computed leaves the file as it was.
#include <string>

#include "calc/infiltration.h"
#include "calc/single.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "project/indata_post.h"
#include "project/projekt_fil.h"
#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/generella_andringar/nya_varden.h"
#include "ui/main_window/generella_andringar/ytor_andra.h"
#include "ui/main_window/main_window.h"

using project::IndataPost;
using namespace plat;
using calc::InfiltrationsMetod;

namespace {

void AndraAllmant(const generella::NyaVarden& v, IndataPost& post) {
  if (!v.uteTemp.empty()) post.SetUteTemp(v.uteTemp);
  if (!v.tempLuft.empty()) post.SetTilluftsTempAllm(v.tempLuft);
  if (v.oms.empty()) return;
  if (v.metod == InfiltrationsMetod::Fasad) post.SetInfiltrationFoD(v.oms);
  else if (v.metod == InfiltrationsMetod::Omsattning) post.SetInfiltration(v.oms);
}

// Whether the room's supply air follows the new general supply-air temperature: it has a flow
// and was at the old general temperature.
bool FoljerAllmanTilluft(const generella::NyaVarden& v, const IndataPost& rum) {
  if (v.tempLuft.empty() || rum.Flow() == "0") return false;
  const auto temp = falt::Heltal(rum.TilluftsTempRum());
  const auto bef = falt::Heltal(v.befTempLuft);
  return temp && bef && *temp == *bef;
}

}  // namespace

std::string TForm1::RumsTransmission(const IndataPost& rum) const {
  float summa = 0.0f;
  for (int k = 1; k <= IndataPost::kYtor; ++k) {
    if (rum.Huvudyta(k).empty() && rum.Delyta(k).empty()) continue;
    const std::optional<Extended> effekt = TransEffektChange(
        DecimalFormat(rum.Antal(k)), DecimalFormat(rum.Bredd(k)), DecimalFormat(rum.Hojd(k)),
        DecimalFormat(rum.UVarde(k)), DecimalFormat(rum.TempInne(k)), DecimalFormat(rum.TempUte(k)),
        DecimalFormat(rum.Paslag(k)));
    // As on the room page: a surface that cannot be computed leaves the room without one.
    if (!effekt) return "0";
    summa = calc::AddToSingle(summa, *effekt);
  }
  return IntToStr(Round(summa));
}

void TForm1::AndraRum(const generella::NyaVarden& v, IndataPost& rum) {
  const std::string befTempInne = DecimalFormat(rum.TempInne(1));
  const bool tilluft = FoljerAllmanTilluft(v, rum);
  if (tilluft) rum.SetTilluftsTempRum(v.tempLuft);
  const bool karmAndrad = generella::AndraYtor(*this, v, rum);
  const std::string tempInne = DecimalFormat(rum.TempInne(1));
  const bool tempAndrad = tempInne != befTempInne;

  if (tilluft || tempAndrad) {
    const std::string flow = DecimalFormat(rum.Flow());
    // No flow carries no heat, whatever the temperatures hold.
    rum.SetTilluftsEffekt(
        flow == "0" ? "0"
                    : TilluftEffektChange(flow, DecimalFormat(rum.TilluftsTempRum()), tempInne));
  }

  const bool omsattning = v.metod == InfiltrationsMetod::Omsattning;
  const bool fasad = v.metod == InfiltrationsMetod::Fasad;
  if ((omsattning || fasad) &&
      (!v.uteTemp.empty() || !v.oms.empty() || tempAndrad || (fasad && karmAndrad))) {
    std::string flow;
    if (omsattning) {
      flow = InfiltrationFlowChange(DecimalFormat(rum.RumsLangd()), DecimalFormat(rum.RumsBredd()),
                                    DecimalFormat(rum.RumsHojd()), v.infiltration);
    } else {
      const float lopmeter = LopmeterKarm(rum);
      rum.SetLopmeterKarm(static_cast<std::int32_t>(Round(lopmeter)));
      flow =
          IntToStr(calc::InfiltrationsFlowFasad(StrToFloat(v.infiltration, Separator()), lopmeter));
    }
    rum.SetInfiltrationsFlow(flow);
    rum.SetInfiltrationEffekt(InfiltrationEffektChange(flow, tempInne, v.uteTempIKraft));
  }

  rum.SetTransmission(RumsTransmission(rum));
}

void TForm1::TransDataChange() {
  const generella::NyaVarden v = generella::LasNyaVarden(*this);
  std::int64_t nr = 0;
  ProjektFilen().RaknaOmAllmantOchAllaRum(
      [&](IndataPost& post) {
        try {
          AndraAllmant(v, post);
          generella::AndraYtor(*this, v, post);
        } catch (const PlatformError& e) {
          throw ConvertError(std::string("Byggdelar: ") + e.what() + "\rInga ändringar görs");
        }
        post.SetTransmission("0");
      },
      [&](IndataPost& rum) {
        ++nr;
        // The room is named, so the user knows which one to put right.
        try {
          AndraRum(v, rum);
        } catch (const PlatformError& e) {
          throw ConvertError("Rum " + IntToStr(nr) + " (" + rum.Rumsnamn() + "): " + e.what() +
                             "\rInga ändringar görs");
        }
      });
  HamtaAllmIndata();
}
