// Saving the "Indata" page as the shown room's record.
#include <algorithm>
#include <cstdint>

#include "calc/infiltration.h"
#include "calc/single.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "project/projekt_fil.h"
#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/grids/radiator_grid.h"
#include "ui/main_window/grids/yt_grid.h"
#include "ui/main_window/indata/rums_falt.h"
#include "ui/main_window/indata/rums_post.h"
#include "ui/main_window/main_window.h"

using project::IndataPost;

namespace rums_post {

IndataPost FranSidan(TForm1& f, IndataPost post) {
  post.SetRumsnamn(f.Rumsnamn.Text());
  falt::NollOmTom(f.AntalLikaRum);
  post.SetAntalLikaRum(falt::Antal(f.AntalLikaRum.Text()));
  for (const rums_falt::Falt& rf : rums_falt::kDecimalFalt) (post.*rf.set)((f.*rf.edit).Text());
  const auto metod = static_cast<calc::InfiltrationsMetod>(f.InfiltrationRadioGroup.ItemIndex());
  if (metod == calc::InfiltrationsMetod::Omsattning) {
    post.SetRumsHojd(f.RumsHojd.Text());
  } else if (metod == calc::InfiltrationsMetod::Fasad) {
    // A page not yet computed under this method shows no frame metres; that is none, not an
    // error, or a new project under this method could not store its first room.
    post.SetLopmeterKarm(f.RumsHojd.Text().empty() ? 0 : plat::StrToInt(f.RumsHojd.Text()));
  }
  post.SetInfo(f.Info.Text());
  post.SetRumsTemp(f.StringGrid1.Cell(yt_grid::kTempInne, yt_grid::kForstaRad));

  for (int k = 1; k <= IndataPost::kYtor; ++k)
    for (const grids::PostKolumn& c : yt_grid::kPost)
      (post.*c.set)(k, f.StringGrid1.Cell(c.kolumn, yt_grid::Rad(k)));
  for (int k = 1; k <= IndataPost::kRadiatorer; ++k) {
    const int row = radiator_grid::Rad(k);
    for (const grids::PostKolumn& c : radiator_grid::kPost)
      (post.*c.set)(k, f.StringGrid5.Cell(c.kolumn, row));
    const std::string exakt = f.StringGrid5.Cell(radiator_grid::kMaxEffektExakt, row);
    post.SetRadiatorMaxEffektExakt(
        k, exakt.empty() ? 0.0f : calc::ToSingle(plat::StrToFloat(exakt, f.Separator())));
  }
  post.SetUteluftdon(f.Uteluftdon.Checked());
  post.SetReservFlagga1(0);
  post.SetReservFlagga2(0);
  post.SetTotalYta(0);
  return post;
}

}  // namespace rums_post

void TForm1::SparaTransData() {
  const std::int32_t n = plat::StrToInt(Nummer.Text());
  const project::ProjektFil fil = ProjektFilen();
  const std::int64_t antalPoster = fil.AntalPoster<IndataPost>(project::Atkomst::LasOchSkriv);
  // A room lies right after the stored ones at the furthest, so no zeroed records can arise
  // between them; record 0 is never a room.
  const std::int64_t nr = Projekt.FilTom ? 1 : std::min<std::int64_t>(n, antalPoster);
  if (nr < 1)
    throw plat::IoError("rum " + Nummer.Text() + " kan inte sparas", fil.FilNamn<IndataPost>());
  const IndataPost post = rums_post::FranSidan(
      *this, Projekt.RumNytt || nr >= antalPoster ? IndataPost() : fil.LasRum(nr));

  fil.SkrivRum(nr, post);
  if (nr != n) Nummer.SetText(plat::IntToStr(nr));
  Projekt.DataSparad = true;
  Projekt.FilTom = false;
  Projekt.DataChanges = false;
  Projekt.RumNytt = false;
}
