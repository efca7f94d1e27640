// Loading a room record into the "Indata" page, and clearing the page.
#include <algorithm>
#include <optional>

#include "calc/infiltration.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "project/projekt_fil.h"
#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/grids/radiator_grid.h"
#include "ui/main_window/grids/yt_grid.h"
#include "ui/main_window/indata/radiator_rader.h"
#include "ui/main_window/indata/rums_falt.h"
#include "ui/main_window/main_window.h"

using project::IndataPost;

namespace {

// Room `nr` of the project file, or nothing when it cannot be read: a missing or short
// file, a number beyond its end, or record 0, which is no room.
std::optional<IndataPost> LasRum(const project::ProjektFil& fil, int nr) {
  if (nr < 1) return std::nullopt;
  try {
    return fil.LasRum(nr);
  } catch (const plat::IoError&) {
    return std::nullopt;
  }
}

void VisaRumsfalt(TForm1& f, const IndataPost& p) {
  f.Info.SetText(p.Info());
  for (const rums_falt::Falt& falt : rums_falt::kDecimalFalt)
    (f.*falt.edit).SetText(f.DecimalFormat((p.*falt.get)()));
  const auto metod = static_cast<calc::InfiltrationsMetod>(f.InfiltrationRadioGroup.ItemIndex());
  if (metod == calc::InfiltrationsMetod::Omsattning)
    f.RumsHojd.SetText(f.DecimalFormat(p.RumsHojd()));
  else if (metod == calc::InfiltrationsMetod::Fasad)
    f.RumsHojd.SetText(plat::IntToStr(p.LopmeterKarm()));
  f.Uteluftdon.SetChecked(p.Uteluftdon());
}

void VisaYtor(TForm1& f, const IndataPost& p) {
  const std::string rumsTemp = p.TempInne(1);
  if (!rumsTemp.empty()) {
    try {
      f.Projekt.MomRumsTemp = plat::StrToInt(f.DecimalFormat(rumsTemp));
    } catch (const plat::ConvertError&) {
    }
  }
  for (int k = 1; k <= IndataPost::kYtor; ++k) {
    if (p.Huvudyta(k).empty() && p.Delyta(k).empty()) continue;
    const int row = yt_grid::Rad(k);
    // Growing by one per surface leaves one empty row after gap-free surfaces; a room with
    // gaps between its slots still gets a row for its last surface.
    if (k > 1) f.StringGrid1.SetRowCount(std::max(f.StringGrid1.RowCount() + 1, row + 1));
    for (const grids::PostKolumn& c : yt_grid::kPost) {
      const std::string text = (p.*c.get)(k);
      f.StringGrid1.SetCell(c.kolumn, row, c.decimal ? f.DecimalFormat(text) : text);
    }
  }
}

}  // namespace

void TForm1::NollStaellIndata() {
  Rumsnamn.SetText("");
  AntalLikaRum.SetText("1");
  for (plat::Edit* e : {&RumsLangd, &RumsBredd, &RumsHojd, &InfiltrationsFlow, &InfiltrationEffekt,
                        &TotalEffekt, &TilluftsEffekt, &DelEffekt, &Transmission, &Info})
    e->SetText("");
  Flow.SetText("0");
  TilluftsTempRum.SetText(TilluftsTempAllm.Text());
  falt::TomRader(StringGrid1, yt_grid::kForstaRad, yt_grid::kRader);
  falt::TomRader(StringGrid5, radiator_grid::kForstaRad, radiator_grid::kRader);
  StringGrid5.SetRowCount(radiator_grid::kTomRader);
  StringGrid1.SetRowCount(yt_grid::kTomRader);
  // The red marks belong to the surfaces just cleared.
  KontrollGrid1();
}

void TForm1::HamtaTransData(int Nr, bool Kopia) {
  if (Projekt.FilTom) return;
  const std::optional<IndataPost> post = LasRum(ProjektFilen(), Nr);
  const std::string namn = Rumsnamn.Text();
  NollStaellIndata();
  // An unreadable room shows an empty page, not the name of the room shown before.
  if (post || Kopia) Rumsnamn.SetText(namn);
  if (post) {
    if (!Kopia) {
      Rumsnamn.SetText(post->Rumsnamn());
      AntalLikaRum.SetText(plat::IntToStr(post->AntalLikaRum()));
    }
    VisaRumsfalt(*this, *post);
    VisaYtor(*this, *post);
    radiator_rader::Visa(*this, *post, Kopia);
  }
  Projekt.RumNytt = false;
  KontrollGrid1();
  Projekt.DataChanges = false;
  KolumnBredd();
}
