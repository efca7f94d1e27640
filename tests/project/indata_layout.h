// The layout of IndataPost as the file format fixes it, written out independently of the
// implementation: each field's offset and capacity with its accessors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "project/indata_post.h"

namespace project::indata_layout {

using Getter = std::string (IndataPost::*)() const;
using Setter = void (IndataPost::*)(std::string_view);
using SlotGetter = std::string (IndataPost::*)(int) const;
using SlotSetter = void (IndataPost::*)(int, std::string_view);
using IntGetter = std::int32_t (IndataPost::*)() const;
using IntSetter = void (IndataPost::*)(std::int32_t);

// A name, remark or date is cut to its capacity; a number text must fit whole.
enum class Kind { kName, kNumber };

// A single text field takes capacity + 1 bytes: its length byte at `offset`, followed by up to
// `capacity` characters.
struct TextField {
  const char* name;
  std::size_t offset;
  std::size_t capacity;
  // Decides whether the tests expect an over-long text to be cut or refused.
  Kind kind;
  Getter get;
  Setter set;
};

// Slots are numbered from 1, and slot k starts at offset + (capacity + 1) * (k - 1); the slots lie
// back to back, with nothing between them.
struct TextArrayField {
  const char* name;
  std::size_t offset;
  std::size_t capacity;
  // The number of slots; the tests expect slot 0 and slot slots + 1 to throw std::out_of_range.
  int slots;
  Kind kind;
  SlotGetter get;
  SlotSetter set;
};

// A 4-byte signed integer stored low byte first at `offset`.
struct IntField {
  const char* name;
  std::size_t offset;
  IntGetter get;
  IntSetter set;
};

// Offsets run contiguously: Version's 6 bytes end at 5 and InfiltrationFoD starts at 6. UteTemp's
// 8 bytes end at 304, where Huvudyta begins. The second group continues at 2945, right after the
// Antal slots end. Anl1's bytes are also read and written through Info, so Info has no entry of
// its own and no byte is counted twice.
inline const TextField kTexts[] = {
    {"Version", 0, 5, Kind::kNumber, &IndataPost::Version, &IndataPost::SetVersion},
    {"InfiltrationFoD", 6, 5, Kind::kNumber, &IndataPost::InfiltrationFoD,
     &IndataPost::SetInfiltrationFoD},
    {"TextStorlek", 12, 5, Kind::kNumber, &IndataPost::TextStorlek, &IndataPost::SetTextStorlek},
    {"Radavst", 18, 5, Kind::kNumber, &IndataPost::Radavst, &IndataPost::SetRadavst},
    {"Signatur", 24, 30, Kind::kName, &IndataPost::Signatur, &IndataPost::SetSignatur},
    {"Anl1", 55, 60, Kind::kName, &IndataPost::Anl1, &IndataPost::SetAnl1},
    {"Anl2", 116, 60, Kind::kName, &IndataPost::Anl2, &IndataPost::SetAnl2},
    {"Datum", 177, 15, Kind::kName, &IndataPost::Datum, &IndataPost::SetDatum},
    {"RevDatum", 193, 15, Kind::kName, &IndataPost::RevDatum, &IndataPost::SetRevDatum},
    {"Rumsnamn", 209, 15, Kind::kName, &IndataPost::Rumsnamn, &IndataPost::SetRumsnamn},
    {"Flow", 225, 7, Kind::kNumber, &IndataPost::Flow, &IndataPost::SetFlow},
    {"TilluftsTempRum", 233, 7, Kind::kNumber, &IndataPost::TilluftsTempRum,
     &IndataPost::SetTilluftsTempRum},
    {"TilluftsEffekt", 241, 7, Kind::kNumber, &IndataPost::TilluftsEffekt,
     &IndataPost::SetTilluftsEffekt},
    {"InfiltrationsFlow", 249, 7, Kind::kNumber, &IndataPost::InfiltrationsFlow,
     &IndataPost::SetInfiltrationsFlow},
    {"InfiltrationEffekt", 257, 7, Kind::kNumber, &IndataPost::InfiltrationEffekt,
     &IndataPost::SetInfiltrationEffekt},
    {"Transmission", 265, 7, Kind::kNumber, &IndataPost::Transmission,
     &IndataPost::SetTransmission},
    {"RumsHojd", 273, 7, Kind::kNumber, &IndataPost::RumsHojd, &IndataPost::SetRumsHojd},
    {"RumsBredd", 281, 7, Kind::kNumber, &IndataPost::RumsBredd, &IndataPost::SetRumsBredd},
    {"RumsLangd", 289, 7, Kind::kNumber, &IndataPost::RumsLangd, &IndataPost::SetRumsLangd},
    {"UteTemp", 297, 7, Kind::kNumber, &IndataPost::UteTemp, &IndataPost::SetUteTemp},
    {"Infiltration", 2945, 7, Kind::kNumber, &IndataPost::Infiltration,
     &IndataPost::SetInfiltration},
    {"TilluftsTempAllm", 2953, 7, Kind::kNumber, &IndataPost::TilluftsTempAllm,
     &IndataPost::SetTilluftsTempAllm},
    {"InfiltrationTyp", 2961, 7, Kind::kNumber, &IndataPost::InfiltrationTyp,
     &IndataPost::SetInfiltrationTyp},
    {"TilloppTemp", 2969, 5, Kind::kNumber, &IndataPost::TilloppTemp, &IndataPost::SetTilloppTemp},
    {"ReturTemp", 2975, 5, Kind::kNumber, &IndataPost::ReturTemp, &IndataPost::SetReturTemp},
    {"RumsTemp", 2981, 5, Kind::kNumber, &IndataPost::RumsTemp, &IndataPost::SetRumsTemp},
};

// For example, Huvudyta's 30 slots of 16 bytes span 305 to 784, so Delyta starts at 785 and
// Huvudyta slot 30 starts at 305 + 16 * 29 = 769. The radiator arrays have 20 slots;
// RadiatorBeteckning spans 2987 + 31 * 20 = 3607, where RadiatorHojd starts.
inline const TextArrayField kTextArrays[] = {
    {"Huvudyta", 305, 15, 30, Kind::kName, &IndataPost::Huvudyta, &IndataPost::SetHuvudyta},
    {"Delyta", 785, 15, 30, Kind::kName, &IndataPost::Delyta, &IndataPost::SetDelyta},
    {"UVarde", 1265, 7, 30, Kind::kNumber, &IndataPost::UVarde, &IndataPost::SetUVarde},
    {"Bredd", 1505, 7, 30, Kind::kNumber, &IndataPost::Bredd, &IndataPost::SetBredd},
    {"Hojd", 1745, 7, 30, Kind::kNumber, &IndataPost::Hojd, &IndataPost::SetHojd},
    {"TempInne", 1985, 7, 30, Kind::kNumber, &IndataPost::TempInne, &IndataPost::SetTempInne},
    {"TempUte", 2225, 7, 30, Kind::kNumber, &IndataPost::TempUte, &IndataPost::SetTempUte},
    {"Paslag", 2465, 7, 30, Kind::kNumber, &IndataPost::Paslag, &IndataPost::SetPaslag},
    {"Antal", 2705, 7, 30, Kind::kNumber, &IndataPost::Antal, &IndataPost::SetAntal},
    {"RadiatorBeteckning", 2987, 30, 20, Kind::kName, &IndataPost::RadiatorBeteckning,
     &IndataPost::SetRadiatorBeteckning},
    {"RadiatorHojd", 3607, 5, 20, Kind::kNumber, &IndataPost::RadiatorHojd,
     &IndataPost::SetRadiatorHojd},
    {"RadiatorBredd", 3727, 5, 20, Kind::kNumber, &IndataPost::RadiatorBredd,
     &IndataPost::SetRadiatorBredd},
    {"RadiatorEffekt", 3847, 5, 20, Kind::kNumber, &IndataPost::RadiatorEffekt,
     &IndataPost::SetRadiatorEffekt},
    {"RadiatorMaxEffekt", 3967, 5, 20, Kind::kNumber, &IndataPost::RadiatorMaxEffekt,
     &IndataPost::SetRadiatorMaxEffekt},
    {"RadiatorNFaktor", 4087, 5, 20, Kind::kNumber, &IndataPost::RadiatorNFaktor,
     &IndataPost::SetRadiatorNFaktor},
    {"RadiatorVattenvolym", 4207, 5, 20, Kind::kNumber, &IndataPost::RadiatorVattenvolym,
     &IndataPost::SetRadiatorVattenvolym},
    {"RadiatorReserv", 4327, 15, 20, Kind::kName, &IndataPost::RadiatorReserv,
     &IndataPost::SetRadiatorReserv},
    {"RadiatorMaterial", 4647, 15, 20, Kind::kName, &IndataPost::RadiatorMaterial,
     &IndataPost::SetRadiatorMaterial},
};

// MaxUnderDim starts where the 80 reserved bytes at 5047 end. The three single bytes from 5139 to
// 5141 sit between HeatTo and AntalLikaRum, and LopmeterKarm ends at 5153, the record's last byte.
inline const IntField kInts[] = {
    {"MaxUnderDim", 5127, &IndataPost::MaxUnderDim, &IndataPost::SetMaxUnderDim},
    {"YearMedelTemp", 5131, &IndataPost::YearMedelTemp, &IndataPost::SetYearMedelTemp},
    {"HeatTo", 5135, &IndataPost::HeatTo, &IndataPost::SetHeatTo},
    {"AntalLikaRum", 5142, &IndataPost::AntalLikaRum, &IndataPost::SetAntalLikaRum},
    {"TotalYta", 5146, &IndataPost::TotalYta, &IndataPost::SetTotalYta},
    {"LopmeterKarm", 5150, &IndataPost::LopmeterKarm, &IndataPost::SetLopmeterKarm},
};

// Twenty 4-byte floats, starting where RadiatorMaterial's 20 slots of 16 bytes end (4647 + 320).
inline constexpr std::size_t kRadiatorMaxEffektExakt = 4967;
// Eighty bytes that the record exposes as a raw span through Reserv().
inline constexpr std::size_t kReserv = 5047;
// A one-byte flag; the tests read any nonzero value as true.
inline constexpr std::size_t kUteluftdon = 5139;
inline constexpr std::size_t kReservFlagga1 = 5140;
inline constexpr std::size_t kReservFlagga2 = 5141;

}  // namespace project::indata_layout
