#include "ui/main_window/generella_andringar/ytor_andra.h"

#include <cmath>
#include <string>
#include <utility>

#include "calc/infiltration.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/utf8.h"
#include "project/decimal_format.h"
#include "ui/main_window/main_window.h"

using project::IndataPost;
using namespace byggdel_grid;

namespace generella {

namespace {

constexpr int kUVardeTecken = 7;

// The main surface that its sub-surfaces below follow. Its temperatures and surcharge are
// read from its slot when a sub-surface takes them: only its own changes write that slot.
struct Huvudyta {
  int slot = 0;  // none above yet
  std::string uVarde = "0";
};

// A U-value difference in its 7-character field: the general number format, with fewer
// decimals where it would not fit, since a number cut short is another number.
std::string UVardeText(plat::Extended u, char separator) {
  std::string text = plat::FloatToStr(u, separator);
  for (int decimaler = 6; plat::Utf8Length(text) > kUVardeTecken && decimaler >= 0; --decimaler) {
    const plat::Extended skala = std::pow(10.0L, decimaler);
    text = plat::FloatToStr(std::nearbyint(u * skala) / skala, separator);
  }
  if (plat::Utf8Length(text) > kUVardeTecken)
    throw plat::ConvertError("'" + text + "' får inte plats i fältet");
  return text;
}

}  // namespace

bool AndraYtor(const TForm1& f, const NyaVarden& v, IndataPost& post) {
  const char sep = f.Separator();
  const auto df = [sep](std::string text) { return project::DecimalFormat(std::move(text), sep); };
  bool karmAndrad = false;
  Huvudyta ovan;
  // Follows the record as the surfaces below change it.
  const project::IndataVy stored = post.Vy();
  for (int k = 1; k <= IndataPost::kYtor; ++k) {
    if (stored.HuvudytaBytes(k).empty() && stored.DelytaBytes(k).empty()) continue;
    const std::string huvudyta = post.Huvudyta(k);
    const std::string delyta = post.Delyta(k);
    const std::string huvudNamn = df(huvudyta);
    const std::string delNamn = df(delyta);
    // Stored bytes, compared as stored: the code page maps them one to one onto the texts.
    const std::string bredd(stored.BreddBytes(k));
    const std::string hojd(stored.HojdBytes(k));
    if (!huvudyta.empty()) {
      ovan.slot = k;
      ovan.uVarde = df(post.UVarde(k));
    }
    bool matt = false;  // a name, width or height of the slot was set
    for (const ByggdelsAndring& rad : v.byggdelar) {
      const bool huvud = !huvudyta.empty() && huvudNamn == rad.bef[kNamn];
      const bool del = !delyta.empty() && delNamn == rad.bef[kNamn];
      if (!huvud && !del) continue;
      if (huvud) {
        if (!rad.ny[kTempInne].empty() && df(post.TempInne(k)) == rad.bef[kTempInne])
          post.SetTempInne(k, rad.ny[kTempInne]);
        if (!rad.ny[kTempUte].empty()) post.SetTempUte(k, rad.ny[kTempUte]);
        if (!rad.ny[kPaslag].empty()) post.SetPaslag(k, rad.ny[kPaslag]);
        if (!rad.ny[kUVarde].empty()) {
          post.SetUVarde(k, rad.ny[kUVarde]);
          ovan.uVarde = rad.ny[kUVarde];
        }
      }
      if (del) {
        const std::string& egen = rad.ny[kUVarde].empty() ? rad.bef[kUVarde] : rad.ny[kUVarde];
        post.SetUVarde(
            k,
            UVardeText(plat::StrToFloat(egen, sep) - plat::StrToFloat(df(ovan.uVarde), sep), sep));
        if (ovan.slot != 0) {
          post.SetTempInne(k, post.TempInne(ovan.slot));
          post.SetTempUte(k, post.TempUte(ovan.slot));
          post.SetPaslag(k, post.Paslag(ovan.slot));
        }
      }
      if (!rad.ny[kBredd].empty() && df(post.Bredd(k)) == rad.bef[kBredd]) {
        post.SetBredd(k, rad.ny[kBredd]);
        matt = true;
      }
      if (!rad.ny[kHojd].empty() && df(post.Hojd(k)) == rad.bef[kHojd]) {
        post.SetHojd(k, rad.ny[kHojd]);
        matt = true;
      }
      if (!rad.ny[kNamn].empty()) {
        if (huvud) post.SetHuvudyta(k, rad.ny[kNamn]);
        if (del) post.SetDelyta(k, rad.ny[kNamn]);
        matt = true;
      }
    }
    // Frames move only with a name, a width or a height.
    if (!matt) continue;
    const bool fonster = calc::ArFonsterEllerDorr(huvudyta, delyta) ||
                         calc::ArFonsterEllerDorr(post.Huvudyta(k), post.Delyta(k));
    const bool flyttad = bredd != stored.BreddBytes(k) || hojd != stored.HojdBytes(k) ||
                         huvudyta != post.Huvudyta(k) || delyta != post.Delyta(k);
    if (fonster && flyttad) karmAndrad = true;
  }
  return karmAndrad;
}

}  // namespace generella
