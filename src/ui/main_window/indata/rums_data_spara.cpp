// Saving the "Indata" page as the shown room's record.
#include <algorithm>
#include <cstdint>

#include "calc/infiltration.h"
#include "calc/single.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/record_file.h"
#include "project/record_io.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/indata/rums_falt.h"

using project::IndataPost;

void TForm1::SparaTransData() {
  const std::int32_t n = plat::StrToInt(Nummer.Text());
  plat::RecordFile file(IndataFilNamn(), IndataPost::kSize);
  file.Open();
  const std::int64_t antalPoster = file.Size();
  // A room lies right after the stored ones at the furthest, so no zeroed records can arise
  // between them; record 0 is never a room.
  const std::int64_t nr = Projekt.FilTom ? 1 : std::min<std::int64_t>(n, antalPoster);
  if (nr < 1) throw plat::IoError("rum " + Nummer.Text() + " kan inte sparas", file.Path());
  IndataPost post = Projekt.RumNytt || nr >= antalPoster ? IndataPost()
                                                         : project::ReadPost<IndataPost>(file, nr);

  post.SetRumsnamn(Rumsnamn.Text());
  if (AntalLikaRum.Text().empty()) AntalLikaRum.SetText("0");
  post.SetAntalLikaRum(plat::StrToInt(AntalLikaRum.Text()));
  for (const rums_falt::Falt& f : rums_falt::kDecimalFalt) (post.*f.set)((this->*f.edit).Text());
  const auto metod = static_cast<calc::InfiltrationsMetod>(InfiltrationRadioGroup.ItemIndex());
  if (metod == calc::InfiltrationsMetod::Omsattning) {
    post.SetRumsHojd(RumsHojd.Text());
  } else if (metod == calc::InfiltrationsMetod::Fasad) {
    // A page not yet computed under this method shows no frame metres; that is none, not an
    // error, or a new project under this method could not store its first room.
    post.SetLopmeterKarm(RumsHojd.Text().empty() ? 0 : plat::StrToInt(RumsHojd.Text()));
  }
  post.SetInfo(Info.Text());
  post.SetRumsTemp(StringGrid1.Cell(rums_falt::kRumsTempKolumn, rums_falt::kYtRad1));

  for (int k = 1; k <= IndataPost::kYtor; ++k) {
    int col = 0;
    for (const rums_falt::Kolumn& c : rums_falt::kYtKolumner)
      (post.*c.set)(k, StringGrid1.Cell(col++, k + 1));
  }
  for (int k = 1; k <= IndataPost::kRadiatorer; ++k) {
    for (const rums_falt::RadiatorKolumn& c : rums_falt::kRadiatorKolumner)
      (post.*c.set)(k, StringGrid5.Cell(c.kolumn, k));
    const std::string exakt = StringGrid5.Cell(rums_falt::kMaxEffektExaktKolumn, k);
    post.SetRadiatorMaxEffektExakt(
        k, exakt.empty() ? 0.0f : calc::ToSingle(plat::StrToFloat(exakt, Separator())));
  }
  post.SetUteluftdon(Uteluftdon.Checked());
  post.SetReservFlagga1(0);
  post.SetReservFlagga2(0);
  post.SetTotalYta(0);

  project::WritePost(file, nr, post);
  file.Close();
  if (nr != n) Nummer.SetText(plat::IntToStr(nr));
  Projekt.DataSparad = true;
  Projekt.FilTom = false;
  Projekt.DataChanges = false;
  Projekt.RumNytt = false;
}
