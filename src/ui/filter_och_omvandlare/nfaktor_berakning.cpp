// The converter's three questions. Temperatures and outputs are whole numbers as typed; the
// exponent is a 32-bit float; outputs are rounded half to even. A set of temperatures without
// a factor, or a result beyond the float range, raises the layer's floating-point error.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "calc/ny_effekt_kalkyl.h"
#include "calc/single.h"
#include "platform/application.h"
#include "platform/numbers.h"
#include "ui/filter_och_omvandlare/nfaktor.h"

using namespace plat;

namespace {
const char* const kTillopp = "Tilloppstemperatur måste vara större än returtemperatur";
const char* const kRetur = "ReturTemperatur måste vara större än rumstemperatur";
const char* const kStorre = "Ny effekt måste vara större än bef effekt";
const char* const kMindre = "Ny effekt måste vara mindre än bef effekt";
const char* const kReturNy = "Returtemperatur måste vara större än rumstemperatur";
const char* const kIngenNFaktor = "Ingen n-faktor mellan 0 och 6 ger sökt effekt";

// A halving that no longer moves the exponent has found all a float can tell apart; 64 steps
// bound the search whatever the outputs.
constexpr int kMestHalveringar = 64;

// `output` moved by the factor of the old set over the new one, rounded to whole watts.
std::int64_t Flytta(std::int32_t output, float gammal, float ny) {
  return Round(Divide(static_cast<Extended>(output) * gammal, ny));
}

std::string FyraDecimaler(float n, char separator) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", static_cast<double>(n));
  std::string s = text;
  for (char& c : s)
    if (c == '.') c = separator;
  return s;
}
}  // namespace

float TNfaktor::Faktor(int TilloppsTemp, int ReturTemp, int RumsTemp, float Nfaktor) const {
  return calc::NyEffektKalkyl(TilloppsTemp, ReturTemp, RumsTemp, Nfaktor);
}

float TNfaktor::LasNFaktor() const {
  return calc::ToSingle(StrToFloat(Edit5.Text(), Owner().GetLocale().DecimalSeparator()));
}

void TNfaktor::HittaUteffekt() {
  const float n = LasNFaktor();
  const int tf1 = StrToInt(Edit2.Text());
  const int tr1 = StrToInt(Edit3.Text());
  const int ti1 = StrToInt(Edit4.Text());
  if (tf1 <= tr1) return Owner().ShowMessage(kTillopp);
  if (ti1 >= tr1) return Owner().ShowMessage(kRetur);
  const float gammal = Faktor(tf1, tr1, ti1, n);
  const int tf2 = StrToInt(Edit6.Text());
  const int tr2 = StrToInt(Edit7.Text());
  const int ti2 = StrToInt(Edit8.Text());
  if (tf2 <= tr2) return Owner().ShowMessage(kTillopp);
  if (ti2 >= tr2) return Owner().ShowMessage(kRetur);
  const float ny = Faktor(tf2, tr2, ti2, n);
  const float effekt =
      calc::ToSingle(static_cast<Extended>(StrToInt(Edit1.Text())) * Divide(gammal, ny));
  Edit9.SetText(IntToStr(Round(effekt)));
}

void TNfaktor::HittaNFaktor() {
  const int tf2 = StrToInt(Edit6.Text());
  const int tr2 = StrToInt(Edit7.Text());
  const int ti2 = StrToInt(Edit8.Text());
  const int tf1 = StrToInt(Edit2.Text());
  const int tr1 = StrToInt(Edit3.Text());
  const int ti1 = StrToInt(Edit4.Text());
  const std::int32_t p1 = StrToInt(Edit1.Text());
  const std::int32_t mal = StrToInt(Edit9.Text());
  if (tf2 > tf1 && mal <= p1) return Owner().ShowMessage(kStorre);
  if (tf2 < tf1 && mal >= p1) return Owner().ShowMessage(kMindre);
  if (tr2 <= ti2) return Owner().ShowMessage(kReturNy);

  // The output rises with n when the new set is the colder one, and falls otherwise.
  const bool stiger = p1 <= mal;
  float lag = 0.0f;
  float hog = 6.0f;
  float n = 3.0f;
  for (int steg = 0;; ++steg) {
    const std::int64_t p = Flytta(p1, Faktor(tf1, tr1, ti1, n), Faktor(tf2, tr2, ti2, n));
    if (p == mal) break;
    if ((p > mal) == stiger) hog = n;
    else lag = n;
    const float mitt = (lag + hog) / 2.0f;
    if (mitt == n || steg + 1 >= kMestHalveringar) return Owner().ShowMessage(kIngenNFaktor);
    n = mitt;
  }
  Edit5.SetText(FyraDecimaler(n, Owner().GetLocale().DecimalSeparator()));
}

void TNfaktor::HittaReturTemp() {
  const float n = LasNFaktor();
  const int tf = StrToInt(Edit2.Text());
  int t = StrToInt(Edit3.Text());
  const int ti = StrToInt(Edit4.Text());
  if (t >= tf) return Owner().ShowMessage(kTillopp);
  if (t <= ti) return Owner().ShowMessage(kRetur);
  const float gammal = Faktor(tf, t, ti, n);
  const std::int32_t p1 = StrToInt(Edit1.Text());
  const std::int32_t mal = StrToInt(Edit9.Text());
  int lag = ti;
  int hog = tf;
  // Each step makes one bound the temperature just tried and moves to a different one
  // between the bounds, so the bounds close in and the search ends.
  for (;;) {
    const std::int64_t p = Flytta(p1, gammal, Faktor(tf, t, ti, n));
    if (p > mal) {
      hog = t;
      t = std::max(static_cast<int>(Round((static_cast<Extended>(t) + lag) / 2)), ti + 1);
      if (t == hog) {
        if (t == ti + 1) {
          // Even the lowest return temperature gives too much: what it gives is shown.
          Edit9.SetText(IntToStr(p));
          Edit9.SetColor(colors::kYellow);
        }
        break;
      }
    } else if (p < mal) {
      lag = t;
      t = std::min(static_cast<int>(Round((static_cast<Extended>(t) + hog) / 2)), tf - 1);
      if (t == lag) {
        if (lag == tf - 1) {
          Edit9.SetText(IntToStr(p));
          Edit9.SetColor(colors::kYellow);
        }
        break;
      }
    } else {
      break;
    }
  }
  Edit7.SetText(IntToStr(t));
}
