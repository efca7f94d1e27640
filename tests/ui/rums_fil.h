// Room records as another program writes them, beside projekt_fil.h: the room fields at their
// offsets, and a three-room project whose stored totals are those the program computes itself,
// so that saving a room without changes writes back the very same bytes.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "projekt_fil.h"

namespace rums_fil {

using projekt_fil::Bytes;
using projekt_fil::kPost;
using projekt_fil::Put;
using projekt_fil::PutInt;
using projekt_fil::Slot;
using projekt_fil::Text;

inline constexpr Text kInfo{55, 60};
inline constexpr Text kTilluftsTempRum{233, 7};
inline constexpr Text kTilluftsEffekt{241, 7};
inline constexpr Text kInfiltrationsFlow{249, 7};
inline constexpr Text kInfiltrationEffekt{257, 7};
inline constexpr Text kTransmission{265, 7};
inline constexpr Text kRumsHojd{273, 7};
inline constexpr Text kRumsBredd{281, 7};
inline constexpr Text kRumsLangd{289, 7};
inline Text Delyta(int k) { return Slot(785, 15, k); }
inline Text Antal(int k) { return Slot(2705, 7, k); }
inline Text RadiatorBeteckning(int k) { return Slot(2987, 30, k); }
inline Text RadiatorHojd(int k) { return Slot(3607, 5, k); }
inline Text RadiatorBredd(int k) { return Slot(3727, 5, k); }
inline Text RadiatorEffekt(int k) { return Slot(3847, 5, k); }
inline Text RadiatorMaxEffekt(int k) { return Slot(3967, 5, k); }
inline Text RadiatorNFaktor(int k) { return Slot(4087, 5, k); }
inline Text RadiatorVattenvolym(int k) { return Slot(4207, 5, k); }
inline Text RadiatorReserv(int k) { return Slot(4327, 15, k); }
inline Text RadiatorMaterial(int k) { return Slot(4647, 15, k); }
inline std::size_t RadiatorMaxEffektExakt(int k) {
  return 4967 + 4 * static_cast<std::size_t>(k - 1);
}
inline constexpr std::size_t kReserv = 5047;
inline constexpr std::size_t kUteluftdon = 5139;
inline constexpr std::size_t kReservFlagga1 = 5140;
inline constexpr std::size_t kReservFlagga2 = 5141;
inline constexpr std::size_t kLopmeterKarm = 5150;

inline void PutFloat(Bytes& post, std::size_t offset, float value) {
  PutInt(post, offset, std::bit_cast<std::int32_t>(value));
}
inline float GetFloat(const Bytes& file, std::size_t n, std::size_t offset) {
  return std::bit_cast<float>(projekt_fil::GetInt(file, n, offset));
}

// Bytes after a text's length that another program left there; readers ignore them.
inline void Skrap(Bytes& post, Text f, char c = 'x') {
  for (std::size_t i = 1; i <= f.capacity; ++i) post[f.offset + i] = static_cast<std::uint8_t>(c);
}

// A surface row in grid column order: main surface, sub-surface, count, width, height,
// U-value, inside and outside temperature, surcharge.
using Yta = std::vector<std::string>;
inline void PutYta(Bytes& post, int k, const Yta& y) {
  const Text f[9] = {projekt_fil::Huvudyta(k),
                     Delyta(k),
                     Antal(k),
                     projekt_fil::Bredd(k),
                     projekt_fil::Hojd(k),
                     projekt_fil::UVarde(k),
                     projekt_fil::TempInne(k),
                     projekt_fil::TempUte(k),
                     projekt_fil::Paslag(k)};
  for (int c = 0; c < 9; ++c) Put(post, f[c], y[static_cast<std::size_t>(c)]);
}

// A radiator row in grid column order; column 6, the float, is given apart.
using Radiator = std::vector<std::string>;
inline void PutRadiator(Bytes& post, int k, const Radiator& r, float exakt) {
  const Text f[10] = {
      RadiatorBeteckning(k), RadiatorHojd(k),        RadiatorBredd(k), RadiatorEffekt(k),
      RadiatorMaxEffekt(k),  RadiatorVattenvolym(k), Text{0, 0},       RadiatorReserv(k),
      RadiatorMaterial(k),   RadiatorNFaktor(k)};
  for (int c = 0; c < 10; ++c)
    if (c != 6) Put(post, f[c], r[static_cast<std::size_t>(c)]);
  PutFloat(post, RadiatorMaxEffektExakt(k), exakt);
}

// Record 0 under the comma locale with the texts the program itself writes back: method 1,
// -14 °C outside, two building parts, and bytes in unused fields that must survive.
inline Bytes Allmant() {
  Bytes p(kPost, 0);
  Put(p, projekt_fil::kVersion, "1");
  Put(p, projekt_fil::kInfiltrationFoD, "0,10");
  Put(p, projekt_fil::kTextStorlek, "10");
  Put(p, projekt_fil::kRadavst, "12");
  Put(p, projekt_fil::kSignatur,
      "\xC5sa \xD6"
      "berg");
  Put(p, projekt_fil::kAnl1,
      "Kv. G\xE4"
      "ddan");
  Put(p, projekt_fil::kAnl2, "Hus B");
  Put(p, projekt_fil::kDatum, "2020-01-02");
  Skrap(p, projekt_fil::kRevDatum);
  Put(p, projekt_fil::kRevDatum, "2021-03-04");
  Put(p, projekt_fil::kUteTemp, "-14");
  Put(p, projekt_fil::kInfiltration, "0,5");
  Put(p, projekt_fil::kTilluftsTempAllm, "18");
  Put(p, projekt_fil::kInfiltrationTyp, "1");
  Put(p, projekt_fil::kTilloppTemp, "55");
  Put(p, projekt_fil::kReturTemp, "45");
  Put(p, projekt_fil::kRumsTemp, "20");
  const char* delar[2][7] = {{"Ytterv\xE4gg", "0,3", "4", "2,5", "20", "-14", "0"},
                             {"F\xF6nster", "1,6", "1,2", "1,5", "20", "-14", "10"}};
  for (int k = 1; k <= 2; ++k) {
    const Text f[7] = {projekt_fil::Huvudyta(k), projekt_fil::UVarde(k),   projekt_fil::Bredd(k),
                       projekt_fil::Hojd(k),     projekt_fil::TempInne(k), projekt_fil::TempUte(k),
                       projekt_fil::Paslag(k)};
    for (int c = 0; c < 7; ++c) Put(p, f[c], delar[k - 1][c]);
  }
  PutInt(p, projekt_fil::kMaxUnderDim, 5);
  PutInt(p, projekt_fil::kYearMedelTemp, 6);
  PutInt(p, projekt_fil::kHeatTo, 11);
  PutInt(p, projekt_fil::kTotalYta, 250);
  Put(p, projekt_fil::kRumsnamn, "skr\xE4p");
  for (std::size_t i = 0; i < 80; ++i) p[kReserv + i] = static_cast<std::uint8_t>(0xA0 + i % 16);
  return p;
}

// A plain room with one outer wall.
inline Bytes EnkeltRum(const std::string& namn) {
  Bytes p(kPost, 0);
  Put(p, projekt_fil::kRumsnamn, namn);
  PutInt(p, projekt_fil::kAntalLikaRum, 1);
  Put(p, projekt_fil::kFlow, "0");
  Put(p, kTilluftsTempRum, "18");
  PutYta(p, 1, {"Ytterv\xE4gg", "", "1", "4", "2,5", "0,3", "20", "-14", "0"});
  Put(p, projekt_fil::kRumsTemp, "20");
  return p;
}

// A plain room with the sizes that air changes need.
inline Bytes RumMedMatt(const std::string& namn) {
  Bytes rum = EnkeltRum(namn);
  Put(rum, kRumsLangd, "4");
  Put(rum, kRumsBredd, "3");
  Put(rum, kRumsHojd, "2,5");
  return rum;
}

// Room 3 of the project: three surfaces (one a sub-surface), two radiators, a remark, Swedish
// characters, an outdoor-air vent, and bytes the room page does not hold. Its stored totals
// are the program's own: transmission 102 + 215.424 + 24 = 341, supply air 10 l/s at 18 °C
// into 20 °C = 24 W, infiltration 0.5 × 4 × 3 × 2.5 / 3.6 = 4 l/s and 4 × 1.2 × 34 = 163 W.
inline Bytes Rum3() {
  Bytes p(kPost, 0);
  Skrap(p, projekt_fil::kRumsnamn);
  Put(p, projekt_fil::kRumsnamn, "3 K\xF6k \xE5\xE4\xF6");
  PutInt(p, projekt_fil::kAntalLikaRum, 2);
  Put(p, kInfo, "Utsikt mot sj\xF6n, \xD6stra g\xE5rden");
  Put(p, projekt_fil::kFlow, "10");
  Put(p, kTilluftsTempRum, "18");
  Put(p, kTilluftsEffekt, "24");
  Put(p, kTransmission, "341");
  Put(p, kInfiltrationsFlow, "4");
  Put(p, kInfiltrationEffekt, "163");
  Put(p, kRumsLangd, "4");
  Put(p, kRumsBredd, "3");
  Put(p, kRumsHojd, "2,5");
  Put(p, projekt_fil::kRumsTemp, "20");
  PutYta(p, 1, {"Ytterv\xE4gg", "", "1", "4", "2,5", "0,3", "20", "-14", "0"});
  PutYta(p, 2, {"", "F\xF6nster", "2", "1,2", "1,5", "1,6", "20", "-14", "10"});
  PutYta(p, 3, {"Golv", "", "1", "4", "3", "0,2", "20", "10", "0"});
  PutRadiator(p, 1,
              {"Purmo C22 600x800", "600", "800", "550", "612", "3,2", "", "res", "Purmo", "1,33"},
              612.3456f);
  PutRadiator(
      p, 2, {"Lenhovda \xC5ngstr\xF6m", "300", "1000", "", "420", "2,1", "", "", "Lenhovda", "1,3"},
      0.0f);
  p[kUteluftdon] = 1;
  PutInt(p, kLopmeterKarm, 7);
  Put(p, projekt_fil::kSignatur, "ingen rumsdata");
  for (std::size_t i = 0; i < 80; ++i) p[kReserv + i] = static_cast<std::uint8_t>(i + 1);
  return p;
}

// The room names of a whole file, room 1 first.
inline std::vector<std::string> RumsNamnen(const Bytes& fil) {
  std::vector<std::string> namn;
  for (std::size_t n = 1; n < fil.size() / kPost; ++n)
    namn.push_back(projekt_fil::Get(fil, n, projekt_fil::kRumsnamn));
  return namn;
}

inline std::vector<Bytes> TreRum() {
  return {Allmant(), EnkeltRum("1 Hall"), EnkeltRum("2 Sovrum"), Rum3()};
}

}  // namespace rums_fil
