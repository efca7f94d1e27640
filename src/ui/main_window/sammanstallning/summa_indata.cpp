// The summary's input view: every room with its supply air, infiltration and size on its
// first row and its surfaces one a row below it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/infiltration.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "project/decimal_format.h"
#include "project/indata_post.h"
#include "project/projekt_fil.h"
#include "ui/main_window/grids/summa_grid.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/sammanstallning/summa_rader.h"
#include "ui/main_window/sammanstallning/summa_text.h"

using project::IndataPost;
using namespace summa_grid;

namespace {

std::string InfiltrationsRad(calc::InfiltrationsMetod metod, const IndataPost& allmant) {
  switch (metod) {
    case calc::InfiltrationsMetod::Ingen:
      return "Ingen infiltration";
    case calc::InfiltrationsMetod::Omsattning:
      return "Infiltration på " + allmant.Infiltration() + " omsättningar";
    case calc::InfiltrationsMetod::Fasad:
      return "Infiltration " + allmant.InfiltrationFoD() +
             " l/s och löpmeter karm Fönster och Dörr";
  }
  return {};
}

// The rows of the rooms `forsta` <= n < `slut`.
void IndataRader(SummaRader& r, const project::ProjektFil& fil, std::int64_t forsta,
                 std::int64_t slut, calc::InfiltrationsMetod metod, char sep) {
  // A size as a number text in the locale's form, without trailing zeros. Rooms mostly share
  // their sizes, so each dimension keeps its last text and the form it gave.
  struct Matt {
    std::string text;
    std::string visad;
  };
  Matt langdM, breddM, hojdM;
  const auto matt = [&](std::string_view text, Matt& senast) -> const std::string& {
    if (senast.visad.empty() || text != senast.text) {
      senast.visad = plat::FloatToStr(plat::StrToFloat(project::DecimalFormat(std::string(text), sep), sep), sep);
      senast.text = text;
    }
    return senast.visad;
  };
  // A row is gathered whole and written at once. Each column converts its texts with its own
  // buffers, so the row's texts stay valid together until it is written.
  std::array<SummaText, kIndataKolumner> falt;
  SummaText langdT, breddT, hojdT;
  // A surface slot's names mostly repeat from room to room.
  std::vector<SummaText> huvudytor(IndataPost::kYtor), delytor(IndataPost::kYtor);
  std::array<std::string_view, kIndataKolumner> celler{};
  std::string nr, antalLika, tilluft, rumsmatt;
  fil.LasRummen(forsta, slut, [&](std::int64_t n, project::IndataVy rum) {
    r.NastaRad();
    celler.fill({});
    nr = plat::IntToStr(n);
    antalLika = plat::IntToStr(rum.AntalLikaRum());
    celler[kNr] = nr;
    celler[kAntalLika] = antalLika;
    celler[kRumsnamn] = falt[kRumsnamn].Text(rum.RumsnamnBytes());
    tilluft = falt[kTilluft].Decimal(rum.FlowBytes(), sep);
    tilluft += ", ";
    tilluft += falt[kTilluft].Decimal(rum.TilluftsTempRumBytes(), sep);
    tilluft += "°";
    celler[kTilluft] = tilluft;
    if (!rum.InfoBytes().empty()) celler[kInfo] = "Info";

    const std::string_view langd = langdT.Text(rum.RumsLangdBytes());
    const std::string_view bredd = breddT.Text(rum.RumsBreddBytes());
    if (metod == calc::InfiltrationsMetod::Omsattning) {
      const std::string_view hojd = hojdT.Text(rum.RumsHojdBytes());
      if (!langd.empty() && !bredd.empty() && !hojd.empty()) {
        // Shown only when every size is a number.
        bool tal = true;
        rumsmatt = "Rummets mått ";
        try {
          rumsmatt += matt(langd, langdM);
          rumsmatt += 'x';
          rumsmatt += matt(bredd, breddM);
          rumsmatt += 'x';
          rumsmatt += matt(hojd, hojdM);
          rumsmatt += " m";
        } catch (const plat::ConvertError&) {
          tal = false;
        }
        if (tal) {
          celler[kInfiltration] = falt[kInfiltration].Decimal(rum.InfiltrationsFlowBytes(), sep);
          celler[kRumsmatt] = rumsmatt;
        }
      }
    } else if (metod == calc::InfiltrationsMetod::Fasad) {
      celler[kInfiltration] = falt[kInfiltration].Decimal(rum.InfiltrationsFlowBytes(), sep);
      rumsmatt = "Rummets mått ";
      if (!langd.empty() && !bredd.empty()) {
        try {
          rumsmatt += matt(langd, langdM);
          rumsmatt += 'x';
          rumsmatt += matt(bredd, breddM);
          rumsmatt += 'x';
        } catch (const plat::ConvertError&) {
          // The view stops here; the room shows what it got so far.
          r.SkrivRad(celler);
          throw;
        }
      }
      celler[kRumsmatt] = rumsmatt;
    }

    // The first surface shares the room's row.
    bool skriven = false;
    for (int k = 1; k <= IndataPost::kYtor; ++k) {
      const std::string_view huvudyta = rum.HuvudytaBytes(k);
      const std::string_view delyta = rum.DelytaBytes(k);
      if (huvudyta.empty() && delyta.empty()) continue;
      celler[kHuvudyta] = huvudytor[static_cast<std::size_t>(k - 1)].Text(huvudyta);
      celler[kDelyta] = delytor[static_cast<std::size_t>(k - 1)].Text(delyta);
      celler[kAntal] = falt[kAntal].Decimal(rum.AntalBytes(k), sep);
      celler[kBredd] = falt[kBredd].Decimal(rum.BreddBytes(k), sep);
      celler[kHojd] = falt[kHojd].Decimal(rum.HojdBytes(k), sep);
      celler[kUVarde] = falt[kUVarde].Decimal(rum.UVardeBytes(k), sep);
      celler[kTempInne] = falt[kTempInne].Decimal(rum.TempInneBytes(k), sep);
      celler[kTempUte] = falt[kTempUte].Decimal(rum.TempUteBytes(k), sep);
      celler[kPaslag] = falt[kPaslag].Decimal(rum.PaslagBytes(k), sep);
      r.SkrivRad(celler);
      celler.fill({});
      skriven = true;
      r.NastaRad();
    }
    if (!skriven) r.SkrivRad(celler);
  });
}

}  // namespace

void TForm1::VisaIndata() {
  if (!Projekt.FilOppen) return;
  Memo1.Clear();
  StringGrid2.SetRowsFrom(kForstaRad, {});
  const project::ProjektFil fil = ProjektFilen();
  const IndataPost allmant = fil.LasAllmant();
  const auto metod = static_cast<calc::InfiltrationsMetod>(InfiltrationRadioGroup.ItemIndex());
  Memo1.Add(InfiltrationsRad(metod, allmant));

  const char sep = Separator();
  SummaRader::Bygg(StringGrid2, kIndataKolumner, 1, fil.AntalRum() + 1,
                   [&](SummaRader& r, std::int64_t forsta, std::int64_t slut) {
                     IndataRader(r, fil, forsta, slut, metod, sep);
                   });
  KolumnBredd();
}
