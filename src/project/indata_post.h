// `IndataPost`, the project file's record: record 0 holds the general data and the
// building-part table, record k (k >= 1) room k. The record is 5154 bytes whose fields lie at
// fixed offsets; each setter changes only its own field's bytes, so a routine that reads a
// stored record, sets the fields it owns and writes it back leaves every other byte as it was.
// Texts are UTF-8 here and Windows-1252 in the record. Names, remarks and dates are cut to the
// field's capacity on writing; a number text that does not fit raises plat::ConvertError and
// leaves the field as it was. Numbers stay texts; only a few fields are binary integers,
// floats or flags.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "project/post_bytes.h"

namespace project {

class IndataVy;

class IndataPost : public PostBytes<5154> {
 public:
  static constexpr int kYtor = 30;        // surface and building-part slots, 1 to 30
  static constexpr int kRadiatorer = 20;  // radiator slots, 1 to 20
  // Characters the name fields hold: the room's, and a surface's or building part's.
  static constexpr int kRumsnamnTecken = 15;
  static constexpr int kYtnamnTecken = 15;
  // Rooms a project holds at most: room numbers are 16-bit, in the error file among others.
  static constexpr std::int64_t kMaxRum = 32767;
  static constexpr std::size_t kReservSize = 80;

  // Every byte zero: the state of a record the program writes for the first time.
  IndataPost() = default;
  // A copy of a stored record; `bytes` holds exactly kSize bytes (else std::invalid_argument).
  explicit IndataPost(std::span<const std::uint8_t> bytes) : PostBytes(bytes, "IndataPost") {}

  // Slot arguments k count from 1; a slot outside the array raises std::out_of_range.

  // Record 0: general data.
  std::string Version() const;
  void SetVersion(std::string_view text);
  std::string InfiltrationFoD() const;
  void SetInfiltrationFoD(std::string_view text);
  std::string TextStorlek() const;
  void SetTextStorlek(std::string_view text);
  std::string Radavst() const;
  void SetRadavst(std::string_view text);
  std::string Signatur() const;
  void SetSignatur(std::string_view text);
  std::string Anl1() const;
  void SetAnl1(std::string_view text);
  std::string Anl2() const;
  void SetAnl2(std::string_view text);
  std::string Datum() const;
  void SetDatum(std::string_view text);
  std::string RevDatum() const;
  void SetRevDatum(std::string_view text);
  std::string UteTemp() const;
  void SetUteTemp(std::string_view text);
  std::string Infiltration() const;
  void SetInfiltration(std::string_view text);
  std::string TilluftsTempAllm() const;
  void SetTilluftsTempAllm(std::string_view text);
  std::string InfiltrationTyp() const;
  void SetInfiltrationTyp(std::string_view text);
  std::string TilloppTemp() const;
  void SetTilloppTemp(std::string_view text);
  std::string ReturTemp() const;
  void SetReturTemp(std::string_view text);
  std::int32_t MaxUnderDim() const;
  void SetMaxUnderDim(std::int32_t value);
  std::int32_t YearMedelTemp() const;
  void SetYearMedelTemp(std::int32_t value);
  std::int32_t HeatTo() const;
  void SetHeatTo(std::int32_t value);
  std::int32_t TotalYta() const;
  void SetTotalYta(std::int32_t value);

  // Rooms.
  std::string Info() const;  // the same bytes as Anl1
  void SetInfo(std::string_view text);
  std::string Rumsnamn() const;
  void SetRumsnamn(std::string_view text);
  std::string Flow() const;
  void SetFlow(std::string_view text);
  std::string TilluftsTempRum() const;
  void SetTilluftsTempRum(std::string_view text);
  std::string TilluftsEffekt() const;
  void SetTilluftsEffekt(std::string_view text);
  std::string InfiltrationsFlow() const;
  void SetInfiltrationsFlow(std::string_view text);
  std::string InfiltrationEffekt() const;
  void SetInfiltrationEffekt(std::string_view text);
  std::string Transmission() const;
  void SetTransmission(std::string_view text);
  std::string RumsHojd() const;
  void SetRumsHojd(std::string_view text);
  std::string RumsBredd() const;
  void SetRumsBredd(std::string_view text);
  std::string RumsLangd() const;
  void SetRumsLangd(std::string_view text);
  std::string RumsTemp() const;  // record 0: the system's room temperature
  void SetRumsTemp(std::string_view text);
  bool Uteluftdon() const;
  void SetUteluftdon(bool value);
  std::uint8_t ReservFlagga1() const;
  void SetReservFlagga1(std::uint8_t value);
  std::uint8_t ReservFlagga2() const;
  void SetReservFlagga2(std::uint8_t value);
  std::int32_t AntalLikaRum() const;
  void SetAntalLikaRum(std::int32_t value);
  std::int32_t LopmeterKarm() const;
  void SetLopmeterKarm(std::int32_t value);

  // Surface slots of a room; record 0's building-part table uses the same arrays, all but
  // Delyta and Antal.
  std::string Huvudyta(int k) const;
  void SetHuvudyta(int k, std::string_view text);
  std::string Delyta(int k) const;
  void SetDelyta(int k, std::string_view text);
  std::string UVarde(int k) const;
  void SetUVarde(int k, std::string_view text);
  std::string Bredd(int k) const;
  void SetBredd(int k, std::string_view text);
  std::string Hojd(int k) const;
  void SetHojd(int k, std::string_view text);
  std::string TempInne(int k) const;
  void SetTempInne(int k, std::string_view text);
  std::string TempUte(int k) const;
  void SetTempUte(int k, std::string_view text);
  std::string Paslag(int k) const;
  void SetPaslag(int k, std::string_view text);
  std::string Antal(int k) const;
  void SetAntal(int k, std::string_view text);

  // The room read where it lies, for a pass that only looks at its stored bytes. Valid while
  // this record is.
  IndataVy Vy() const;

  // Radiator slots of a room.
  // The slots that hold a radiator, in slot order: those with a designation. A file written
  // elsewhere may leave a slot empty before named ones; every radiator after it still counts.
  std::vector<int> RadiatorPlatser() const;
  std::string RadiatorBeteckning(int k) const;
  void SetRadiatorBeteckning(int k, std::string_view text);
  std::string RadiatorHojd(int k) const;
  void SetRadiatorHojd(int k, std::string_view text);
  std::string RadiatorBredd(int k) const;
  void SetRadiatorBredd(int k, std::string_view text);
  std::string RadiatorEffekt(int k) const;
  void SetRadiatorEffekt(int k, std::string_view text);
  std::string RadiatorMaxEffekt(int k) const;
  void SetRadiatorMaxEffekt(int k, std::string_view text);
  std::string RadiatorNFaktor(int k) const;
  void SetRadiatorNFaktor(int k, std::string_view text);
  std::string RadiatorVattenvolym(int k) const;
  void SetRadiatorVattenvolym(int k, std::string_view text);
  std::string RadiatorReserv(int k) const;
  void SetRadiatorReserv(int k, std::string_view text);
  std::string RadiatorMaterial(int k) const;
  void SetRadiatorMaterial(int k, std::string_view text);
  // A stored float may be NaN or infinite; calculations pass it through plat::Checked.
  float RadiatorMaxEffektExakt(int k) const;
  void SetRadiatorMaxEffektExakt(int k, float value);

  // Reserved bytes, carried unchanged.
  std::span<const std::uint8_t, kReservSize> Reserv() const;
  std::span<std::uint8_t, kReservSize> Reserv();
};

// A stored room read where it lies, without a copy into an IndataPost: what the summary's
// input view lists of every room, as IndataPost's accessors of the same names give it. Valid
// while the bytes it looks at are.
class IndataVy {
 public:
  explicit IndataVy(std::span<const std::uint8_t, IndataPost::kSize> bytes) : bytes_(bytes) {}

  std::span<const std::uint8_t, IndataPost::kSize> Bytes() const { return bytes_; }

  std::int32_t AntalLikaRum() const;
  std::string_view InfoBytes() const;
  std::string_view RumsnamnBytes() const;
  std::string_view FlowBytes() const;
  std::string_view TilluftsTempRumBytes() const;
  std::string_view InfiltrationsFlowBytes() const;
  std::string_view RumsLangdBytes() const;
  std::string_view RumsBreddBytes() const;
  std::string_view RumsHojdBytes() const;
  std::string_view HuvudytaBytes(int k) const;
  std::string_view DelytaBytes(int k) const;
  std::string_view UVardeBytes(int k) const;
  std::string_view BreddBytes(int k) const;
  std::string_view HojdBytes(int k) const;
  std::string_view TempInneBytes(int k) const;
  std::string_view TempUteBytes(int k) const;
  std::string_view PaslagBytes(int k) const;
  std::string_view AntalBytes(int k) const;

 private:
  std::span<const std::uint8_t, IndataPost::kSize> bytes_;
};

}  // namespace project
