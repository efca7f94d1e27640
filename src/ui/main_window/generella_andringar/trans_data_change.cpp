// The general changes written into record 0 and every room: each room's surfaces, supply air,
// infiltration and transmission recomputed with the room page's formulas, its radiators
// re-rated where its temperature moved and checked against its need. Every record is computed
// before the project and its error file are replaced, so a room that cannot be computed leaves
// both as they were.
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "calc/infiltration.h"
#include "calc/single.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "project/decimal_format.h"
#include "project/indata_post.h"
#include "project/projekt_fil.h"
#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/felmeddelande/fel_rader.h"
#include "ui/main_window/felmeddelande/radiator_kontroll.h"
#include "ui/main_window/generella_andringar/nya_varden.h"
#include "ui/main_window/generella_andringar/radiatorvarden.h"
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

bool SaknarMatt(const IndataPost& rum) {
  return rum.RumsLangd().empty() || rum.RumsBredd().empty() || rum.RumsHojd().empty();
}

}  // namespace

std::string TForm1::RumsTransmission(const IndataPost& rum) const {
  const char sep = Separator();
  // A stored number text in the separator in force, its bytes taken as they stand: a byte
  // beyond ASCII, where the code page and UTF-8 differ, is in no number and fails either way.
  const auto tal = [sep](std::string_view stored) {
    return project::DecimalFormat(std::string(stored), sep);
  };
  float summa = 0.0f;
  const project::IndataVy stored = rum.Vy();
  for (int k = 1; k <= IndataPost::kYtor; ++k) {
    if (stored.HuvudytaBytes(k).empty() && stored.DelytaBytes(k).empty()) continue;
    const std::optional<Extended> effekt = TransEffektChange(
        tal(stored.AntalBytes(k)), tal(stored.BreddBytes(k)), tal(stored.HojdBytes(k)),
        tal(stored.UVardeBytes(k)), tal(stored.TempInneBytes(k)), tal(stored.TempUteBytes(k)),
        tal(stored.PaslagBytes(k)));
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

  // A room without its sizes has no air-change infiltration to compute: it keeps the one it
  // holds, as the change of method leaves it to be computed on the room's own page.
  const bool omsattning = v.metod == InfiltrationsMetod::Omsattning && !SaknarMatt(rum);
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

bool TForm1::TransDataChange() {
  const generella::NyaVarden v = generella::LasNyaVarden(*this);
  generella::Radiatorvarden r;
  std::vector<fel_rader::Fel> fel;
  // The rooms' own errors in the order the user met them when the changes, the re-rating and
  // the check each went over every room in turn: the first room that cannot be changed, else
  // the first that cannot be re-rated, else the first that cannot be checked.
  std::exception_ptr omrakningsFel;
  std::exception_ptr kontrollFel;
  std::int64_t nr = 0;
  project::ProjektFil::Omrakning pass;
  pass.allmant = [&](IndataPost& post) {
    r = generella::LasRadiatorvarden(*this, post);
    try {
      AndraAllmant(v, post);
      generella::AndraYtor(*this, v, post);
    } catch (const PlatformError& e) {
      throw ConvertError(std::string("Byggdelar: ") + e.what() + "\rInga ändringar görs");
    }
    post.SetTransmission("0");
  };
  pass.steg = [&](IndataPost& rum) {
    ++nr;
    // The room is named, so the user knows which one to put right.
    try {
      AndraRum(v, rum);
    } catch (const PlatformError& e) {
      throw ConvertError("Rum " + IntToStr(nr) + " (" + rum.Rumsnamn() + "): " + e.what() +
                         "\rInga ändringar görs");
    }
    if (omrakningsFel) return;
    try {
      KorrektionRadiatorEffekt(rum, r.tillopp, r.retur, r.rumsTemp);
    } catch (...) {
      omrakningsFel = std::current_exception();
      return;
    }
    if (kontrollFel) return;
    try {
      radiator_kontroll::Kontrollera(nr, rum, r.maxUnderDim, fel);
    } catch (...) {
      kontrollFel = std::current_exception();
    }
  };
  pass.felPoster = [&] {
    if (omrakningsFel) std::rethrow_exception(omrakningsFel);
    if (kontrollFel) std::rethrow_exception(kontrollFel);
    return fel_rader::Poster(fel);
  };
  ProjektFilen().RaknaOm(pass);
  HamtaAllmIndata();
  fel_rader::Tom(StringGrid6);
  fel_rader::LaggTill(StringGrid6, fel);
  return fel.empty();
}
