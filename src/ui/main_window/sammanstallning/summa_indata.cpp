// The summary's input view: every room with its supply air, infiltration and size on its
// first row and its surfaces one a row below it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/infiltration.h"
#include "platform/errors.h"
#include "platform/numbers.h"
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
  // A size as a number text in the locale's form, without trailing zeros. Rooms mostly share
  // their sizes, so each dimension keeps its last text and the form it gave.
  struct Matt {
    std::string text;
    std::string visad;
  };
  Matt langdM, breddM, hojdM;
  const auto matt = [&](std::string_view text, Matt& senast) -> const std::string& {
    if (senast.visad.empty() || text != senast.text) {
      senast.visad = plat::FloatToStr(plat::StrToFloat(DecimalFormat(std::string(text)), sep), sep);
      senast.text = text;
    }
    return senast.visad;
  };
  SummaText falt, langdT, breddT, hojdT;
  // A surface slot's names mostly repeat from room to room.
  std::vector<SummaText> huvudytor(IndataPost::kYtor), delytor(IndataPost::kYtor);
  std::string tilluft;
  SummaRader::Bygg(StringGrid2, kIndataKolumner, [&](SummaRader& r) {
    fil.LasVarjeRum([&](std::int64_t n, project::IndataVy rum) {
      r.NastaRad();
      const int rad = r.Rad();
      r.Skriv(kNr, rad, plat::IntToStr(n));
      r.Skriv(kAntalLika, rad, plat::IntToStr(rum.AntalLikaRum()));
      r.Skriv(kRumsnamn, rad, falt.Text(rum.RumsnamnBytes()));
      tilluft = falt.Decimal(rum.FlowBytes(), sep);
      tilluft += ", ";
      tilluft += falt.Decimal(rum.TilluftsTempRumBytes(), sep);
      tilluft += "°";
      r.Skriv(kTilluft, rad, tilluft);
      if (!rum.InfoBytes().empty()) r.Skriv(kInfo, rad, "Info");

      const std::string_view langd = langdT.Text(rum.RumsLangdBytes());
      const std::string_view bredd = breddT.Text(rum.RumsBreddBytes());
      if (metod == calc::InfiltrationsMetod::Omsattning) {
        const std::string_view hojd = hojdT.Text(rum.RumsHojdBytes());
        if (!langd.empty() && !bredd.empty() && !hojd.empty()) {
          std::optional<std::string> mattText;
          try {
            mattText =
                matt(langd, langdM) + "x" + matt(bredd, breddM) + "x" + matt(hojd, hojdM) + " m";
          } catch (const plat::ConvertError&) {
          }
          if (mattText) {
            r.Skriv(kInfiltration, rad, falt.Decimal(rum.InfiltrationsFlowBytes(), sep));
            r.Skriv(kRumsmatt, rad, "Rummets mått " + *mattText);
          }
        }
      } else if (metod == calc::InfiltrationsMetod::Fasad) {
        r.Skriv(kInfiltration, rad, falt.Decimal(rum.InfiltrationsFlowBytes(), sep));
        std::string text = "Rummets mått ";
        if (!langd.empty() && !bredd.empty())
          text += matt(langd, langdM) + "x" + matt(bredd, breddM) + "x";
        r.Skriv(kRumsmatt, rad, text);
      }

      for (int k = 1; k <= IndataPost::kYtor; ++k) {
        const std::string_view huvudyta = rum.HuvudytaBytes(k);
        const std::string_view delyta = rum.DelytaBytes(k);
        if (huvudyta.empty() && delyta.empty()) continue;
        const int yta = r.Rad();
        r.Skriv(kHuvudyta, yta, huvudytor[static_cast<std::size_t>(k - 1)].Text(huvudyta));
        r.Skriv(kDelyta, yta, delytor[static_cast<std::size_t>(k - 1)].Text(delyta));
        r.Skriv(kAntal, yta, falt.Decimal(rum.AntalBytes(k), sep));
        r.Skriv(kBredd, yta, falt.Decimal(rum.BreddBytes(k), sep));
        r.Skriv(kHojd, yta, falt.Decimal(rum.HojdBytes(k), sep));
        r.Skriv(kUVarde, yta, falt.Decimal(rum.UVardeBytes(k), sep));
        r.Skriv(kTempInne, yta, falt.Decimal(rum.TempInneBytes(k), sep));
        r.Skriv(kTempUte, yta, falt.Decimal(rum.TempUteBytes(k), sep));
        r.Skriv(kPaslag, yta, falt.Decimal(rum.PaslagBytes(k), sep));
        r.NastaRad();
      }
    });
  });
  KolumnBredd();
}
