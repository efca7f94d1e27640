// Record 0 and the "Allmänna indata" page: the general data and the building-part table
// loaded into the page and saved from it.
#include <algorithm>
#include <array>

#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/record_file.h"
#include "project/indata_post.h"
#include "project/record_io.h"
#include "ui/main_window/main_window.h"

using plat::IntToStr;
using plat::StrToInt;
using project::IndataPost;

namespace {

constexpr int kForstaDataRad = 2;                 // building-part slot k is grid row k + 1
constexpr int kMaxRader = 2 + IndataPost::kYtor;  // the headings and 30 data rows
constexpr int kByggdelsKolumner = 7;

using Byggdelsrad = std::array<std::string, kByggdelsKolumner>;

// Record 0 as the page shows it. Everything that can fail to convert is converted here,
// before any control changes, so a bad record never leaves the page half this project and
// half the one shown before.
struct AllmIndata {
  std::string anl1, anl2, signatur, datum, revDatum;
  std::string tilluftsTempAllm, infiltration, infiltrationFoD, uteTemp, totalYta;
  int infiltrationTyp = 0;
  int textStorlek = 0;
  int radavst = 0;
  int maxUnderDim = 0;
  int yearMedelTemp = 0;
  int heatTo = 0;
  int tillopp = 0;
  int retur = 0;
  int rumsTemp = 0;
  std::array<Byggdelsrad, IndataPost::kYtor> byggdelar;
  int rader = 0;
};

AllmIndata Tolka(const IndataPost& post, const TForm1& form) {
  auto df = [&form](const std::string& text) { return form.DecimalFormat(text); };
  AllmIndata d;
  d.anl1 = post.Anl1();
  d.anl2 = post.Anl2();
  d.signatur = post.Signatur();
  d.datum = post.Datum();
  d.revDatum = post.RevDatum();
  d.tilluftsTempAllm = df(post.TilluftsTempAllm());
  d.infiltrationTyp = StrToInt(df(post.InfiltrationTyp()));
  d.infiltration = df(post.Infiltration());
  d.infiltrationFoD = df(post.InfiltrationFoD());
  d.textStorlek = StrToInt(post.TextStorlek());
  d.radavst = StrToInt(post.Radavst());
  d.maxUnderDim = post.MaxUnderDim();
  d.uteTemp = df(post.UteTemp());
  d.yearMedelTemp = post.YearMedelTemp();
  d.heatTo = post.HeatTo();
  d.tillopp = StrToInt(post.TilloppTemp());
  d.retur = StrToInt(post.ReturTemp());
  d.rumsTemp = StrToInt(post.RumsTemp());
  d.totalYta = IntToStr(post.TotalYta());

  int namngivna = 0;
  int hogsta = 0;
  for (int k = 1; k <= IndataPost::kYtor; ++k) {
    Byggdelsrad& rad = d.byggdelar[k - 1];
    rad[0] = post.Huvudyta(k);
    if (rad[0].empty()) continue;
    rad = {rad[0],
           df(post.UVarde(k)),
           df(post.Bredd(k)),
           df(post.Hojd(k)),
           df(post.TempInne(k)),
           df(post.TempUte(k)),
           df(post.Paslag(k))};
    ++namngivna;
    hogsta = k;
  }
  // One row per named slot and an empty one after them; slots after a gap must still find
  // their row.
  d.rader = std::min(kMaxRader, std::max(kForstaDataRad + 1 + namngivna, kForstaDataRad + hogsta));
  return d;
}

IndataPost LasPost0(const std::string& path) {
  plat::RecordFile fil(path, IndataPost::kSize);
  fil.OpenReadOnly();
  return project::ReadPost<IndataPost>(fil, 0);
}

}  // namespace

void TForm1::HamtaAllmIndata() {
  if (Projekt.FilTom) return;
  const IndataPost post = LasPost0(IndataFilNamn());
  Projekt.FilVersion = StrToInt(post.Version());
  if (Projekt.FilVersion != ProgramVersion()) return;
  const AllmIndata d = Tolka(post, *this);

  Anl1.SetText(d.anl1);
  Anl2.SetText(d.anl2);
  Signatur.SetText(d.signatur);
  Datum.SetText(d.datum);
  RevDatum.SetText(d.revDatum);
  TilluftsTempAllm.SetText(d.tilluftsTempAllm);
  InfiltrationRadioGroup.SetItemIndex(d.infiltrationTyp);
  Projekt.BefInfiltrationTyp = InfiltrationRadioGroup.ItemIndex();
  Infiltration.SetText(d.infiltration);
  InfiltrationFoD.SetText(d.infiltrationFoD);
  TextStorlek.SetValue(d.textStorlek);
  Radavst.SetValue(d.radavst);
  MaxUnderDimSpinEdit.SetValue(d.maxUnderDim);
  UteTempEdit.SetText(d.uteTemp);
  YearMedelTemp.SetValue(d.yearMedelTemp);
  HeatTo.SetValue(d.heatTo);

  StringGrid3.SetRowCount(kForstaDataRad + 1);
  StringGrid3.SetRowCount(d.rader);
  for (int k = 1; k <= IndataPost::kYtor; ++k) {
    const Byggdelsrad& rad = d.byggdelar[k - 1];
    if (rad[0].empty()) continue;
    for (int col = 0; col < kByggdelsKolumner; ++col) StringGrid3.SetCell(col, k + 1, rad[col]);
  }

  TilloppTempSpinEdit.SetValue(d.tillopp);
  ReturTempSpinEdit.SetValue(d.retur);
  RumsTempSpinEdit.SetValue(d.rumsTemp);
  TotalYta.SetText(d.totalYta);
  // The stored radiator outputs were rated for the stored temperatures, even where a spin
  // edit shows its limit instead.
  Projekt.BefTilloppsTemp = d.tillopp;
  Projekt.BefReturTemp = d.retur;
  Projekt.BefRumsTemp = d.rumsTemp;
  Projekt.DataChanges = false;
}

void TForm1::SparaAllmIndata() {
  Projekt.DataSparad = true;
  IndataPost post;
  if (Projekt.FilTom) {
    Projekt.BefTilloppsTemp = TilloppTempSpinEdit.Value();
    Projekt.BefReturTemp = ReturTempSpinEdit.Value();
    Projekt.BefRumsTemp = RumsTempSpinEdit.Value();
    Projekt.MomRumsTemp = RumsTempSpinEdit.Value();
  } else {
    // A record 0 that cannot be read is written anew from the page.
    try {
      post = LasPost0(IndataFilNamn());
    } catch (const plat::IoError&) {
    }
  }

  post.SetVersion(IntToStr(ProgramVersion()));
  post.SetAnl1(Anl1.Text());
  post.SetAnl2(Anl2.Text());
  post.SetSignatur(Signatur.Text());
  post.SetDatum(Datum.Text());
  post.SetRevDatum(RevDatum.Text());
  post.SetTilluftsTempAllm(TilluftsTempAllm.Text());
  post.SetInfiltrationTyp(IntToStr(InfiltrationRadioGroup.ItemIndex()));
  post.SetInfiltration(DecimalFormat(Infiltration.Text()));
  post.SetInfiltrationFoD(DecimalFormat(InfiltrationFoD.Text()));
  post.SetTextStorlek(IntToStr(TextStorlek.Value()));
  post.SetRadavst(IntToStr(Radavst.Value()));
  post.SetMaxUnderDim(MaxUnderDimSpinEdit.Value());
  post.SetUteTemp(UteTempEdit.Text());
  post.SetYearMedelTemp(YearMedelTemp.Value());
  post.SetHeatTo(HeatTo.Value());
  for (int k = 1; k <= IndataPost::kYtor; ++k) {
    const int row = k + 1;
    post.SetHuvudyta(k, StringGrid3.Cell(0, row));
    post.SetUVarde(k, StringGrid3.Cell(1, row));
    post.SetBredd(k, StringGrid3.Cell(2, row));
    post.SetHojd(k, StringGrid3.Cell(3, row));
    post.SetTempInne(k, StringGrid3.Cell(4, row));
    post.SetTempUte(k, StringGrid3.Cell(5, row));
    post.SetPaslag(k, StringGrid3.Cell(6, row));
  }
  post.SetTilloppTemp(IntToStr(TilloppTempSpinEdit.Value()));
  post.SetReturTemp(IntToStr(ReturTempSpinEdit.Value()));
  post.SetRumsTemp(IntToStr(RumsTempSpinEdit.Value()));
  if (TotalYta.Text().empty()) TotalYta.SetText("0");
  post.SetTotalYta(StrToInt(TotalYta.Text()));

  plat::RecordFile fil(IndataFilNamn(), IndataPost::kSize);
  fil.Open();
  project::WritePost(fil, 0, post);
  fil.Close();
  Projekt.DataChanges = false;
}
