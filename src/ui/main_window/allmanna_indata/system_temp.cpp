// The system temperatures: a change marks the stored radiator outputs as rated for the old
// set, and the pass over every room re-rates them and lists what no longer fits.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/ny_effekt_kalkyl.h"
#include "calc/radiator_omrakning.h"
#include "platform/application.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "project/indata_post.h"
#include "project/projekt_fil.h"
#include "ui/main_window/felmeddelande/fel_rader.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/radiator_varden.h"

using project::IndataPost;

namespace {

constexpr const char* kValdOverMax = "Vald radiatoreffekt är större än max. effekt";

struct SystemSet {
  int tillopp, retur, rum;
};

using fel_rader::Fel;

// Raises the floating-point error when the set has no mean temperature difference.
void KraverFaktor(const SystemSet& set) {
  calc::NyEffektKalkyl(set.tillopp, set.retur, set.rum, 1.0f);
}

std::optional<int> Heltal(const std::string& text) {
  try {
    return plat::StrToInt(text);
  } catch (const plat::ConvertError&) {
    return std::nullopt;
  }
}

std::int64_t HeltalEllerNoll(const std::string& text) {
  return text.empty() ? 0 : plat::StrToInt(text);
}

// One room of the pass. Its radiators end at the first slot whose exponent or chosen output
// is no number; a room whose temperatures or values give no factor keeps every slot as it was.
class RumsOmrakning {
 public:
  RumsOmrakning(const TForm1& form, SystemSet gammal, SystemSet ny, int maxUnderDim)
      : form_(form), gammal_(gammal), ny_(ny), maxUnderDim_(maxUnderDim) {}

  // Whether the room's record changed.
  bool operator()(IndataPost& rum, std::int64_t nr, std::vector<Fel>& fel) const {
    // Rated at the room's own temperature where it has one, so that a change of the system's
    // room temperature leaves such rooms alone.
    SystemSet gammal = gammal_;
    SystemSet ny = ny_;
    if (const std::optional<int> rumsTemp = Heltal(rum.RumsTemp())) gammal.rum = ny.rum = *rumsTemp;

    // The slots' new values, put in only once every slot has its factors.
    struct Slot {
      std::string max;
      float exakt;
    };
    std::vector<Slot> slots;
    std::vector<Fel> rumsFel;
    std::int64_t summa = 0;
    try {
      for (int k = 1; k <= IndataPost::kRadiatorer; ++k) {
        // The first empty slot ends the radiators without the cost of a conversion error.
        if (rum.RadiatorNFaktor(k).empty()) break;
        float n = 0;
        std::optional<int> vald;
        try {
          n = radiator_varden::Exponent(form_, rum.RadiatorNFaktor(k));
          if (!rum.RadiatorEffekt(k).empty()) vald = plat::StrToInt(rum.RadiatorEffekt(k));
        } catch (const plat::ConvertError&) {
          break;
        }
        const float gammalFaktor =
            calc::NyEffektKalkyl(gammal.tillopp, gammal.retur, gammal.rum, n);
        const float nyFaktor = calc::NyEffektKalkyl(ny.tillopp, ny.retur, ny.rum, n);
        const calc::MaxEffekt max =
            calc::OmraknaSystemTemp(static_cast<float>(radiator_varden::Exakt(
                                        rum.RadiatorMaxEffektExakt(k), rum.RadiatorMaxEffekt(k))),
                                    gammalFaktor, nyFaktor);
        slots.push_back({radiator_varden::EffektText(max.heltal), max.exakt});
        summa += vald ? std::min<std::int64_t>(*vald, max.heltal) : max.heltal;
        if (!rum.Uteluftdon() && vald && *vald > max.heltal)
          rumsFel.push_back({nr, rum.Rumsnamn(), kValdOverMax});
      }
    } catch (const plat::FloatError&) {
      return false;
    }
    if (summa > 0) {
      const std::int64_t behov = HeltalEllerNoll(rum.TilluftsEffekt()) +
                                 HeltalEllerNoll(rum.InfiltrationEffekt()) +
                                 HeltalEllerNoll(rum.Transmission());
      const plat::Extended grans = static_cast<plat::Extended>(behov * (100 - maxUnderDim_)) / 100;
      if (summa < grans) rumsFel.push_back({nr, rum.Rumsnamn(), fel_rader::kSummaUnderBehov});
    }
    fel.insert(fel.end(), rumsFel.begin(), rumsFel.end());
    bool andrad = false;
    for (int k = 1; k <= static_cast<int>(slots.size()); ++k) {
      const Slot& slot = slots[static_cast<std::size_t>(k - 1)];
      if (slot.max == rum.RadiatorMaxEffekt(k) && slot.exakt == rum.RadiatorMaxEffektExakt(k))
        continue;
      rum.SetRadiatorMaxEffekt(k, slot.max);
      rum.SetRadiatorMaxEffektExakt(k, slot.exakt);
      andrad = true;
    }
    return andrad;
  }

 private:
  const TForm1& form_;
  SystemSet gammal_;
  SystemSet ny_;
  int maxUnderDim_;
};

}  // namespace

void TForm1::TilloppTempSpinEditChange() {
  SystemTempAndrad = true;
  Projekt.DataChanges = true;
}

void TForm1::SystemEffektChangeKontroll() {
  if (!Projekt.FilOppen) return;
  const project::ProjektFil fil = ProjektFilen();
  const SystemSet ny{TilloppTempSpinEdit.Value(), ReturTempSpinEdit.Value(),
                     RumsTempSpinEdit.Value()};
  // An invalid set is refused before anything is written: re-rating nothing and adopting the
  // set anyway would leave every output rated for the old one.
  KraverFaktor(ny);
  std::vector<Fel> fel;
  if (fil.AntalRum(project::Atkomst::LasOchSkriv) == 0) {
    fil.Skapa(fel_rader::Poster(fel));
    fel_rader::Tom(StringGrid6);
    return;
  }

  // Record 0 takes the new set in the same file as the outputs rated for it, so the next pass
  // never re-rates them a second time; the error file is part of the same change. Run as the
  // general page is saved, record 0 is the page as that save, revision date and all, stores it
  // right after: no moment holds the new outputs beside the page's old record.
  const bool sidan = PageControl1.ActivePage() == &TabSheet2;
  const std::string revDatum =
      sidan && !Projekt.NyFil ? Owner().GetLocale().FormatShortDate(Owner().GetBackend().Today())
                              : RevDatum.Text();
  std::optional<RumsOmrakning> omrakna;
  bool andrad = false;
  std::int64_t nr = 0;
  project::ProjektFil::Omrakning pass;
  pass.allmant = [&](IndataPost& allmant) {
    const SystemSet gammal{plat::StrToInt(allmant.TilloppTemp()),
                           plat::StrToInt(allmant.ReturTemp()), plat::StrToInt(allmant.RumsTemp())};
    KraverFaktor(gammal);
    Projekt.BefTilloppsTemp = gammal.tillopp;
    Projekt.BefReturTemp = gammal.retur;
    Projekt.BefRumsTemp = gammal.rum;
    omrakna.emplace(*this, gammal, ny, MaxUnderDimSpinEdit.Value());
    if (sidan) {
      AllmIndataTillPost(allmant);
      allmant.SetRevDatum(revDatum);
    }
    allmant.SetTilloppTemp(plat::IntToStr(ny.tillopp));
    allmant.SetReturTemp(plat::IntToStr(ny.retur));
    allmant.SetRumsTemp(plat::IntToStr(ny.rum));
  };
  pass.steg = [&](IndataPost& rum) { andrad = (*omrakna)(rum, ++nr, fel) || andrad; };
  pass.felPoster = [&] { return fel_rader::Poster(fel); };
  fil.RaknaOm(pass);
  Projekt.DataSparad = true;
  RevDatum.SetText(revDatum);

  fel_rader::Tom(StringGrid6);
  fel_rader::LaggTill(StringGrid6, fel);
  Projekt.FelFunna = !fel.empty();
  // Unchanged outputs need no reload, and a reload would throw away what the room page holds
  // unsaved when the pass runs from there.
  if (andrad) VisaRumEfterAndring();
}
