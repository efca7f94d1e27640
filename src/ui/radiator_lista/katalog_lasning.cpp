// Reading a radiator catalogue into the list: the header's version and temperatures, each
// radiator through the filter, and its output moved from the catalogue's temperatures to the
// project's.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "calc/effekt_kvoter.h"
#include "calc/single.h"
#include "platform/application.h"
#include "platform/errors.h"
#include "platform/grid_rows.h"
#include "platform/numbers.h"
#include "platform/record_file.h"
#include "project/radiator_post.h"
#include "project/record_io.h"
#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/main_window.h"
#include "ui/radiator_lista/radiator_lista.h"
#include "ui/radiator_lista/radiator_lista_kolumner.h"

using project::RadiatorPost;
using namespace radiator_lista;

namespace {

using Rad = std::array<std::string, kKolumner>;

// The filter the list's labels hold. A filter text that is no whole number raises for every
// radiator it is tested on, so none of them is listed.
struct Urval {
  const TForm2& lista;
  const plat::Locale& locale;
  std::string beteckning;  // lower-cased, empty for none

  // The field is read only when a filter asks for it.
  bool Utanfor(const plat::Label& min, const plat::Label& max, const RadiatorPost& r,
               std::string (RadiatorPost::*falt)() const) const {
    if (min.Caption().empty() && max.Caption().empty()) return false;
    const std::int32_t v = plat::StrToInt((r.*falt)());
    return (!min.Caption().empty() && plat::StrToInt(min.Caption()) > v) ||
           (!max.Caption().empty() && plat::StrToInt(max.Caption()) < v);
  }

  // Raises a conversion error for a field or filter value that is no number.
  bool Godkand(const RadiatorPost& r) const {
    if (Utanfor(lista.MinHojd, lista.MaxHojd, r, &RadiatorPost::Hojd)) return false;
    if (Utanfor(lista.MinBredd, lista.MaxBredd, r, &RadiatorPost::Bredd)) return false;
    // The output filter sees the catalogue's own output, before conversion.
    if (Utanfor(lista.MinEffekt, lista.MaxEffekt, r, &RadiatorPost::MaxEffekt)) return false;
    return beteckning.empty() ||
           locale.ToLower(r.Beteckning()).find(beteckning) != std::string::npos;
  }
};

// The exponent of each exponent text, converted once per listing: a catalogue repeats a few
// texts thousands of times. A text that does not convert raises each time it is met.
class Exponenter {
 public:
  explicit Exponenter(const TForm1& f) : f_(f) {}
  float For(const std::string& text) {
    for (const auto& [kand, n] : kanda_)
      if (kand == text) return n;
    const float n = calc::ToSingle(plat::StrToFloat(f_.DecimalFormat(text), f_.Separator()));
    if (kanda_.size() < kFlest) kanda_.emplace_back(text, n);
    return n;
  }

 private:
  static constexpr std::size_t kFlest = 16;  // beyond these, texts are converted as met
  const TForm1& f_;
  std::vector<std::pair<std::string, float>> kanda_;
};

// The row of an accepted radiator; raises when a number does not convert or the factor has
// no value at these temperatures.
Rad Omrakna(TForm2& lista, const TForm1& f, const RadiatorPost& r, Exponenter& exponenter,
            calc::EffektKvoter& kvoter) {
  const std::string nFaktor = r.NFaktor();
  const calc::EffektKvoter::Kvot& k = kvoter.For(exponenter.For(nFaktor));
  if (!k.franFaktor) throw plat::FloatError();
  lista.KatFaktor = *k.franFaktor;
  if (!k.kvot) throw plat::FloatError();
  const plat::Extended effekt =
      static_cast<plat::Extended>(plat::StrToInt(r.MaxEffekt())) * *k.kvot;
  return {r.Beteckning(),
          r.Hojd(),
          r.Bredd(),
          plat::IntToStr(plat::Round(effekt)),
          f.DecimalFormat(r.Vattenvolym()),
          nFaktor};
}

// Records read at a time: a large catalogue is read in a few calls, a damaged huge file never
// wholly into memory.
constexpr std::int64_t kBlock = 1024;

plat::GridRows LasRadiatorer(TForm2& lista, const TForm1& f, plat::RecordFile& fil,
                             const Urval& urval, const calc::Temperaturer& projekt) {
  calc::EffektKvoter kvoter({lista.KatTillopp, lista.KatRetur, lista.KatRum}, projekt);
  Exponenter exponenter(f);
  plat::GridRows rader(kKolumner);
  const std::int64_t antal = fil.Size();
  std::vector<std::uint8_t> block;
  for (std::int64_t forsta = 1; forsta < antal; forsta += kBlock) {
    const std::int64_t n = std::min(kBlock, antal - forsta);
    block.resize(static_cast<std::size_t>(n) * RadiatorPost::kSize);
    fil.Seek(forsta);
    fil.ReadRecords(block);
    for (std::int64_t i = 0; i < n; ++i) {
      const RadiatorPost r(std::span<const std::uint8_t>(block).subspan(
          static_cast<std::size_t>(i) * RadiatorPost::kSize, RadiatorPost::kSize));
      try {
        if (urval.Godkand(r)) rader.AddRow(Omrakna(lista, f, r, exponenter, kvoter));
      } catch (const plat::ConvertError&) {
      } catch (const plat::FloatError&) {
      }
    }
  }
  return rader;
}

}  // namespace

void TForm2::TomLista() {
  falt::TomFran(StringGrid1, kForstaRad);
  StringGrid1.SetRowCount(kForstaRad + 1);
  Info1.SetText("");
  Info2.SetText("");
  Antal.SetCaption("0 st");
  ListadMaterial.clear();
}

void TForm2::Notis(const std::string& text, plat::MsgIcon icon, bool beep) {
  if (iAktivering_ && text == visadNotis_) return;
  visadNotis_ = text;
  if (beep) Owner().Beep();
  Owner().MessageDlg(text, icon, plat::MsgButtons::Ok);
}

void TForm2::ComboBox1Click() {
  if (ComboBox1.Text().empty()) return;
  const TForm1& f = *windows_.Form1;
  CurrentMaterial = ComboBox1.Text();
  const std::string filNamn = f.Projekt.ProgramKatalog + "/" + CurrentMaterial + ".krm";
  if (!plat::RecordFile::Exists(filNamn)) {
    // What the list showed belongs to another catalogue than the one now chosen.
    TomLista();
    Notis("Sökt materialfil\r" + filNamn + "\r" + "Finns inte", plat::MsgIcon::None, false);
    return;
  }

  plat::RecordFile fil(filNamn, RadiatorPost::kSize);
  plat::GridRows rader(kKolumner);
  try {
    fil.OpenReadOnly();
    const RadiatorPost huvud = project::ReadPost<RadiatorPost>(fil, 0);
    if (huvud.Version() != f.ProgramVersion()) {
      fil.Close();
      TomLista();
      Notis("Filen är skapad av programversion " + plat::IntToStr(huvud.Version()) +
                ".x. Konvertering till denna programversion " + TForm1::kVersion +
                " behövs. Använd medföljande konverteringsprogram. Se manual",
            plat::MsgIcon::Information, true);
      return;
    }
    Info1.SetText(huvud.Info1());
    Info2.SetText(huvud.Info2());
    KatTillopp = plat::StrToInt(huvud.Tillopp());
    KatRetur = plat::StrToInt(huvud.Retur());
    KatRum = plat::StrToInt(huvud.Rum());

    Urval urval{*this, Owner().GetLocale(), Owner().GetLocale().ToLower(Beteckning.Caption())};
    calc::Temperaturer projekt;
    bool giltiga = true;
    try {
      projekt = {plat::StrToInt(TilloppsTemp.Text()), plat::StrToInt(ReturTemp.Text()),
                 plat::StrToInt(RumsTemp.Text())};
    } catch (const plat::ConvertError&) {
      giltiga = false;  // no radiator converts at temperatures that are no numbers
    }
    if (giltiga) rader = LasRadiatorer(*this, f, fil, urval, projekt);
  } catch (...) {
    TomLista();
    throw;
  }
  fil.Close();

  const int listade = rader.RowCount();
  StringGrid1.SetRowsFrom(kForstaRad, std::move(rader));
  if (TopRow > StringGrid1.RowCount()) TopRow = 1;
  ComboBox1.SetText(CurrentMaterial);
  ListadMaterial = CurrentMaterial;
  Antal.SetCaption(plat::IntToStr(static_cast<std::int64_t>(listade)) + " st");
  visadNotis_.clear();
}
