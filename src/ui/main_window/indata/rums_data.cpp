// Loading a room record into the "Indata" page, and clearing the page.
#include <algorithm>
#include <cmath>
#include <optional>

#include "calc/infiltration.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/record_file.h"
#include "project/record_io.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/indata/rums_falt.h"

using project::IndataPost;

namespace {

constexpr int kYtRader = 2 + IndataPost::kYtor;            // headings and 30 surface rows
constexpr int kRadiatorRader = 1 + IndataPost::kRadiatorer;  // heading and 20 radiator rows

// Record `nr` of the project file, or nothing when it cannot be read: a missing or short
// file, a number beyond its end, or record 0, which is no room.
std::optional<IndataPost> LasRum(const std::string& path, int nr) {
  if (nr < 1) return std::nullopt;
  try {
    plat::RecordFile file(path, IndataPost::kSize);
    file.OpenReadOnly();
    return project::ReadPost<IndataPost>(file, nr);
  } catch (const plat::IoError&) {
    return std::nullopt;
  }
}

// The unrounded maximum output as the page shows it: no value for 0, nor for a float that a
// damaged file holds as NaN or infinity.
std::string MaxEffektExaktText(float value, char separator) {
  if (value == 0 || !std::isfinite(value)) return "";
  return plat::FloatToStr(value, separator);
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
    const int row = k + 1;
    // Growing by one per surface leaves one empty row after gap-free surfaces; a room with
    // gaps between its slots still gets a row for its last surface.
    if (k > 1) f.StringGrid1.SetRowCount(std::max(f.StringGrid1.RowCount() + 1, row + 1));
    int col = 0;
    for (const rums_falt::Kolumn& c : rums_falt::kYtKolumner) {
      const std::string text = (p.*c.get)(k);
      f.StringGrid1.SetCell(col++, row, c.decimal ? f.DecimalFormat(text) : text);
    }
  }
}

// The radiators are the slots up to the first empty designation.
void VisaRadiatorer(TForm1& f, const IndataPost& p, bool kopia) {
  plat::StringGrid& grid = f.StringGrid5;
  for (int k = 1; k <= IndataPost::kRadiatorer && !p.RadiatorBeteckning(k).empty(); ++k) {
    for (const rums_falt::RadiatorKolumn& c : rums_falt::kRadiatorKolumner) {
      const std::string text = (p.*c.get)(k);
      grid.SetCell(c.kolumn, k, c.decimal ? f.DecimalFormat(text) : text);
    }
    grid.SetCell(rums_falt::kMaxEffektExaktKolumn, k,
                 MaxEffektExaktText(p.RadiatorMaxEffektExakt(k), f.Separator()));
    if (kopia) grid.SetCell(rums_falt::kReservKolumn, k, "");
    if (grid.RowCount() < kRadiatorRader) grid.SetRowCount(grid.RowCount() + 1);
  }
}

}  // namespace

void TForm1::NollStaellIndata() {
  Rumsnamn.SetText("");
  AntalLikaRum.SetText("1");
  for (plat::Edit* e : {&RumsLangd, &RumsBredd, &RumsHojd, &InfiltrationsFlow,
                        &InfiltrationEffekt, &TotalEffekt, &TilluftsEffekt, &DelEffekt,
                        &Transmission, &Info})
    e->SetText("");
  Flow.SetText("0");
  TilluftsTempRum.SetText(TilluftsTempAllm.Text());
  for (int row = rums_falt::kYtRad1; row < kYtRader; ++row)
    for (int col = 0; col < StringGrid1.ColCount(); ++col) StringGrid1.SetCell(col, row, "");
  for (int row = 1; row < kRadiatorRader; ++row)
    for (int col = 0; col < StringGrid5.ColCount(); ++col) StringGrid5.SetCell(col, row, "");
  StringGrid5.SetRowCount(2);
  StringGrid1.SetRowCount(3);
}

void TForm1::HamtaTransData(int Nr, bool Kopia) {
  if (Projekt.FilTom) return;
  const std::optional<IndataPost> post = LasRum(IndataFilNamn(), Nr);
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
    VisaRadiatorer(*this, *post, Kopia);
  }
  Projekt.RumNytt = false;
  KontrollGrid1();
  Projekt.DataChanges = false;
  KolumnBredd();
}
