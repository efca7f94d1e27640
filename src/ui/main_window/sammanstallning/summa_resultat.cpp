// The summary's result view: every room's powers, radiators and margin, and the building's
// total power, floor area and power per square metre.
#include <algorithm>
#include <optional>
#include <string>

#include "calc/en_decimal.h"
#include "calc/infiltration.h"
#include "calc/summa64.h"
#include "calc/total.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "project/indata_post.h"
#include "project/projekt_fil.h"
#include "ui/main_window/grids/fel_grid.h"
#include "ui/main_window/grids/summa_grid.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/sammanstallning/summa_memo.h"
#include "ui/main_window/sammanstallning/summa_rader.h"

using plat::Extended;
using project::IndataPost;
using namespace summa_grid;

namespace {

using calc::Ganger;
using calc::Plus;

// The room's design power; nothing when one of its power texts is not a whole number.
std::optional<std::int64_t> RumsEffekt(calc::InfiltrationsMetod metod, const IndataPost& rum) {
  try {
    const bool infiltration = metod != calc::InfiltrationsMetod::Ingen;
    return calc::TotalEffekt(metod, plat::StrToInt(rum.TilluftsEffekt()),
                             plat::StrToInt(rum.Transmission()),
                             infiltration ? plat::StrToInt(rum.InfiltrationEffekt()) : 0);
  } catch (const plat::ConvertError&) {
    return std::nullopt;
  }
}

void TillFelListan(plat::StringGrid& lista, std::int64_t nr, const std::string& namn) {
  const int rad = lista.RowCount() - 1;
  lista.SetRowCount(rad + 2);
  lista.SetCell(fel_grid::kNr, rad, plat::IntToStr(nr));
  lista.SetCell(fel_grid::kRumsnamn, rad, namn);
  lista.SetCell(fel_grid::kFelmeddelande, rad, "Transmissionsdata saknas/ej kompletta");
}

// The radiators of a room, one a row from the room's first row, and their sums.
struct Radiatorer {
  std::int64_t summa = 0;     // the outputs that count against the need
  std::int64_t maxSumma = 0;  // the maximum outputs
};

Radiatorer VisaRadiatorer(SummaRader& r, const IndataPost& rum) {
  Radiatorer s;
  const bool uteluftdon = rum.Uteluftdon();
  for (const int k : rum.RadiatorPlatser()) {
    const std::string beteckning = rum.RadiatorBeteckning(k);
    const std::string vald = rum.RadiatorEffekt(k);
    const std::string max = rum.RadiatorMaxEffekt(k);
    const std::int32_t m = plat::StrToInt(max);
    std::string text;
    std::int64_t e = m;
    if (!vald.empty()) {
      const std::int32_t c = plat::StrToInt(vald);
      text = ", " + vald + " W, (" + max + " W)";
      e = uteluftdon ? c : std::min(c, m);
    } else {
      text = ", (" + max + " W)";
    }
    s.summa += e;
    s.maxSumma += m;
    r.Skriv(kRadiatorval, r.Rad(), (uteluftdon ? "# " : "") + beteckning + text);
    r.NastaRad();
  }
  return s;
}

}  // namespace

void TForm1::VisaResultat() {
  if (!Projekt.FilOppen) return;
  SaknasYtor = false;
  SummaYtor = 0;
  bool fel = false;
  Memo1.Clear();
  StringGrid2.SetRowsFrom(kForstaRad, {});
  const project::ProjektFil fil = ProjektFilen();
  fil.LasAllmant();
  const auto metod = static_cast<calc::InfiltrationsMetod>(InfiltrationRadioGroup.ItemIndex());
  const char sep = Separator();

  std::int64_t total = 0;
  try {
    SummaRader::Bygg(StringGrid2, kResultatKolumner, [&](SummaRader& r) {
      bool forsta = true;
      std::int64_t foregaendeSumma = 0;
      fil.LasVarjeRum([&](std::int64_t n, const IndataPost& rum) {
        // Below a room without radiators stands its W/m² row.
        if (!forsta && foregaendeSumma == 0) r.NastaRad();
        r.NastaRad();
        forsta = false;
        const int rad = r.Rad();
        r.Skriv(kNr, rad, plat::IntToStr(n));
        r.Skriv(kAntalLika, rad, plat::IntToStr(rum.AntalLikaRum()));
        r.Skriv(kRumsnamn, rad, rum.Rumsnamn());
        r.Skriv(kTransmission, rad, rum.Transmission());
        if (metod != calc::InfiltrationsMetod::Ingen)
          r.Skriv(kInfiltrationsEffekt, rad, rum.InfiltrationEffekt());
        r.Skriv(kTilluftsEffekt, rad, rum.TilluftsEffekt());

        // A room whose power is unknown is listed and adds nothing to the building.
        const std::optional<std::int64_t> effekt = RumsEffekt(metod, rum);
        if (effekt) {
          total = Plus(total, Ganger(*effekt, rum.AntalLikaRum()));
          r.Skriv(kTotalEffekt, rad, plat::IntToStr(*effekt));
        } else {
          TillFelListan(StringGrid6, n, rum.Rumsnamn());
          fel = true;
        }

        const std::string bredd = rum.RumsBredd();
        const std::string langd = rum.RumsLangd();
        if (bredd.empty() || langd.empty()) {
          SaknasYtor = true;
        } else {
          // A size that does not convert, or one too large to count, leaves the room's area
          // out without a word.
          try {
            const Extended b = plat::StrToFloat(DecimalFormat(bredd), sep);
            const Extended l = plat::StrToFloat(DecimalFormat(langd), sep);
            const Extended a = plat::Checked(b * l);
            if (a > 0) {
              const std::int64_t yta = plat::Round(b * l * rum.AntalLikaRum());
              std::optional<std::string> perYta;
              if (effekt) perYta = plat::IntToStr(plat::Round(*effekt / a)) + " W/m²";
              SummaYtor = Plus(SummaYtor, yta);
              if (perYta) r.Skriv(kTotalEffekt, rad + 1, *perYta);
            }
          } catch (const plat::ConvertError&) {
          } catch (const plat::FloatError&) {
          }
        }

        const Radiatorer radiatorer = VisaRadiatorer(r, rum);
        r.Skriv(
            kRadiatorSumma, rad,
            plat::IntToStr(radiatorer.summa) + " (" + plat::IntToStr(radiatorer.maxSumma) + ")");
        if (effekt) r.Skriv(kDim, rad, calc::DimensioneringsMarginal(radiatorer.summa, *effekt));
        foregaendeSumma = radiatorer.summa;
      });
    });
  } catch (...) {
    // A building counted only in part has no floor area for the annual energy to divide by.
    SummaYtor = 0;
    SaknasYtor = true;
    throw;
  }

  // The total stands before the total floor area is converted: a floor area that is no whole
  // number costs only the lines that divide by it.
  Memo1.Add(summa_memo::TotalEffekt(total));
  const std::int32_t totalYta = plat::StrToInt(TotalYta.Text());
  const summa_memo::PerYta perYta =
      summa_memo::EffektPerYta(total, SummaYtor, SaknasYtor, totalYta, TotalYta.Text());
  Memo1.Add(perYta.rad1);
  Memo1.Add(perYta.rad2);
  if (fel) PageControl1.SetActivePage(&TabSheet5);
  KolumnBredd();
}
