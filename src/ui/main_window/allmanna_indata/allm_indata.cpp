// Record 0 and the "Allmänna indata" page: the general data and the building-part table
// loaded into the page and saved from it.
#include <array>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "platform/errors.h"
#include "platform/numbers.h"
#include "project/fil_version.h"
#include "project/indata_post.h"
#include "project/projekt_fil.h"
#include "project/projekt_tillstand.h"
#include "ui/main_window/allmanna_indata/byggdel_tabell.h"
#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/grids/byggdel_grid.h"
#include "ui/main_window/main_window.h"

using plat::IntToStr;
using plat::StrToInt;
using project::IndataPost;
using project::ProjektTillstand;

namespace {

using Getter = std::string (IndataPost::*)() const;
using Setter = void (IndataPost::*)(std::string_view);
using TalGetter = std::int32_t (IndataPost::*)() const;
using TalSetter = void (IndataPost::*)(std::int32_t);

struct TextFalt {
  plat::Edit TForm1::*edit;
  Getter get;
  Setter set;
  bool decimal;       // loaded through DecimalFormat
  bool sparaDecimal;  // saved through DecimalFormat
};

// A whole number stored as text.
struct HeltalsFalt {
  plat::SpinEdit TForm1::*spin;
  Getter get;
  Setter set;
};

// A whole number stored as a number.
struct TalFalt {
  plat::SpinEdit TForm1::*spin;
  TalGetter get;
  TalSetter set;
};

// The stored radiator outputs were rated for the stored temperatures, even where a spin edit
// shows its limit instead.
struct SystemTemp {
  plat::SpinEdit TForm1::*spin;
  Getter get;
  Setter set;
  int ProjektTillstand::*rated;
};

// The tables in the order in which loading sets them. The method comes between the first two:
// its click handler marks the method's value fields by the texts they show.
const TextFalt kAnlaggningsFalt[] = {
    {&TForm1::Anl1, &IndataPost::Anl1, &IndataPost::SetAnl1, false, false},
    {&TForm1::Anl2, &IndataPost::Anl2, &IndataPost::SetAnl2, false, false},
    {&TForm1::Signatur, &IndataPost::Signatur, &IndataPost::SetSignatur, false, false},
    {&TForm1::Datum, &IndataPost::Datum, &IndataPost::SetDatum, false, false},
    {&TForm1::RevDatum, &IndataPost::RevDatum, &IndataPost::SetRevDatum, false, false},
    {&TForm1::TilluftsTempAllm, &IndataPost::TilluftsTempAllm, &IndataPost::SetTilluftsTempAllm,
     true, false},
};

const TextFalt kInfiltrationsFalt[] = {
    {&TForm1::Infiltration, &IndataPost::Infiltration, &IndataPost::SetInfiltration, true, true},
    {&TForm1::InfiltrationFoD, &IndataPost::InfiltrationFoD, &IndataPost::SetInfiltrationFoD, true,
     true},
    {&TForm1::UteTempEdit, &IndataPost::UteTemp, &IndataPost::SetUteTemp, true, false},
};

const HeltalsFalt kUtskriftsFalt[] = {
    {&TForm1::TextStorlek, &IndataPost::TextStorlek, &IndataPost::SetTextStorlek},
    {&TForm1::Radavst, &IndataPost::Radavst, &IndataPost::SetRadavst},
};

const TalFalt kTalFalt[] = {
    {&TForm1::MaxUnderDimSpinEdit, &IndataPost::MaxUnderDim, &IndataPost::SetMaxUnderDim},
    {&TForm1::YearMedelTemp, &IndataPost::YearMedelTemp, &IndataPost::SetYearMedelTemp},
    {&TForm1::HeatTo, &IndataPost::HeatTo, &IndataPost::SetHeatTo},
};

// After the building-part table.
const SystemTemp kSystemTemp[] = {
    {&TForm1::TilloppTempSpinEdit, &IndataPost::TilloppTemp, &IndataPost::SetTilloppTemp,
     &ProjektTillstand::BefTilloppsTemp},
    {&TForm1::ReturTempSpinEdit, &IndataPost::ReturTemp, &IndataPost::SetReturTemp,
     &ProjektTillstand::BefReturTemp},
    {&TForm1::RumsTempSpinEdit, &IndataPost::RumsTemp, &IndataPost::SetRumsTemp,
     &ProjektTillstand::BefRumsTemp},
};

// Record 0 as the page shows it. Everything that can fail to convert is converted here,
// before any control changes, so a bad record never leaves the page half this project and
// half the one shown before.
struct AllmIndata {
  std::array<std::string, std::size(kAnlaggningsFalt)> anlaggning;
  int infiltrationTyp = 0;
  std::array<std::string, std::size(kInfiltrationsFalt)> infiltration;
  std::array<int, std::size(kUtskriftsFalt)> utskrift{};
  std::array<int, std::size(kTalFalt)> tal{};
  byggdel_tabell::Tabell byggdelar;
  std::array<int, std::size(kSystemTemp)> systemTemp{};
  std::string totalYta;
};

void TolkaText(const IndataPost& post, const TForm1& form, std::span<const TextFalt> tabell,
               std::span<std::string> texter) {
  for (std::size_t i = 0; i < tabell.size(); ++i) {
    const std::string text = (post.*tabell[i].get)();
    texter[i] = tabell[i].decimal ? form.DecimalFormat(text) : text;
  }
}

void VisaText(TForm1& form, std::span<const TextFalt> tabell, std::span<const std::string> texter) {
  for (std::size_t i = 0; i < tabell.size(); ++i) (form.*tabell[i].edit).SetText(texter[i]);
}

void SparaText(IndataPost& post, const TForm1& form, std::span<const TextFalt> tabell) {
  for (const TextFalt& f : tabell) {
    const std::string text = (form.*f.edit).Text();
    (post.*f.set)(f.sparaDecimal ? form.DecimalFormat(text) : text);
  }
}

AllmIndata Tolka(const IndataPost& post, const TForm1& form) {
  AllmIndata d;
  TolkaText(post, form, kAnlaggningsFalt, d.anlaggning);
  d.infiltrationTyp = StrToInt(form.DecimalFormat(post.InfiltrationTyp()));
  TolkaText(post, form, kInfiltrationsFalt, d.infiltration);
  auto utskrift = d.utskrift.begin();
  for (const HeltalsFalt& f : kUtskriftsFalt) *utskrift++ = StrToInt((post.*f.get)());
  auto tal = d.tal.begin();
  for (const TalFalt& f : kTalFalt) *tal++ = (post.*f.get)();
  auto systemTemp = d.systemTemp.begin();
  for (const SystemTemp& f : kSystemTemp) *systemTemp++ = StrToInt((post.*f.get)());
  d.totalYta = IntToStr(post.TotalYta());
  d.byggdelar = byggdel_tabell::Tolka(post, form);
  return d;
}

}  // namespace

void TForm1::HamtaAllmIndata() {
  if (Projekt.FilTom) return;
  const project::ProjektFil fil = ProjektFilen();
  const IndataPost post = fil.LasAllmant();
  Projekt.FilVersion = project::FilVersion(post, fil.FilNamn<IndataPost>());
  if (Projekt.FilVersion != ProgramVersion()) return;
  const AllmIndata d = Tolka(post, *this);

  VisaText(*this, kAnlaggningsFalt, d.anlaggning);
  InfiltrationRadioGroup.SetItemIndex(d.infiltrationTyp);
  Projekt.BefInfiltrationTyp = InfiltrationRadioGroup.ItemIndex();
  VisaText(*this, kInfiltrationsFalt, d.infiltration);
  for (std::size_t i = 0; i < d.utskrift.size(); ++i)
    (this->*kUtskriftsFalt[i].spin).SetValue(d.utskrift[i]);
  for (std::size_t i = 0; i < d.tal.size(); ++i) (this->*kTalFalt[i].spin).SetValue(d.tal[i]);

  byggdel_tabell::Visa(*this, d.byggdelar);

  for (std::size_t i = 0; i < d.systemTemp.size(); ++i)
    (this->*kSystemTemp[i].spin).SetValue(d.systemTemp[i]);
  TotalYta.SetText(d.totalYta);
  for (std::size_t i = 0; i < d.systemTemp.size(); ++i)
    Projekt.*kSystemTemp[i].rated = d.systemTemp[i];
  Projekt.DataChanges = false;
}

IndataPost TForm1::NyAllmanPost() {
  for (const SystemTemp& t : kSystemTemp) Projekt.*t.rated = (this->*t.spin).Value();
  Projekt.MomRumsTemp = RumsTempSpinEdit.Value();
  IndataPost post;
  AllmIndataTillPost(post);
  return post;
}

void TForm1::SparaAllmIndata() {
  IndataPost post;
  if (Projekt.FilTom) {
    post = NyAllmanPost();
  } else {
    // A record 0 that cannot be read is written anew from the page.
    try {
      post = ProjektFilen().LasAllmant();
    } catch (const plat::IoError&) {
    }
    AllmIndataTillPost(post);
  }
  ProjektFilen().SkrivAllmant(post);
  // Only a record written counts for the revision date.
  Projekt.DataSparad = true;
  Projekt.DataChanges = false;
}

void TForm1::AllmIndataTillPost(IndataPost& post) {
  post.SetVersion(IntToStr(ProgramVersion()));
  SparaText(post, *this, kAnlaggningsFalt);
  post.SetInfiltrationTyp(IntToStr(InfiltrationRadioGroup.ItemIndex()));
  SparaText(post, *this, kInfiltrationsFalt);
  for (const HeltalsFalt& f : kUtskriftsFalt) (post.*f.set)(IntToStr((this->*f.spin).Value()));
  for (const TalFalt& f : kTalFalt) (post.*f.set)((this->*f.spin).Value());
  for (int k = 1; k <= IndataPost::kYtor; ++k)
    for (const grids::PostKolumn& c : byggdel_grid::kPost)
      (post.*c.set)(k, StringGrid3.Cell(c.kolumn, byggdel_grid::Rad(k)));
  for (const SystemTemp& t : kSystemTemp) (post.*t.set)(IntToStr((this->*t.spin).Value()));
  falt::NollOmTom(TotalYta);
  post.SetTotalYta(StrToInt(TotalYta.Text()));
}
