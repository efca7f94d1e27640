/*
 * Maps every field of the 5154-byte project record to a fixed offset and reaches it through a few
 * local helpers. Text fields are described by Text and TextArray entries; Get and Set turn an
 * entry, plus a slot number for arrays, into an offset and hand it to plat's readers and writers,
 * with Store picking the writer by the entry's kind. Binary fields use bare offsets with plat's
 * integer, float and flag helpers. IndataVy uses the same table through Stored, which returns the
 * stored bytes in place instead of a converted copy.
 */
#include "project/indata_post.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/record_fields.h"

namespace project {

namespace {

// Names, remarks and dates are cut to their field like any text; a number text is refused
// when it does not fit, since cutting it would store another number.
enum class Kind { Name, Number };

// A length-prefixed text: one length byte at offset, then capacity characters, capacity + 1 bytes
// in all; kind picks the writer.
struct Text {
  std::size_t offset;
  std::size_t capacity;
  Kind kind;
};

// count such texts stored back to back, each capacity + 1 bytes, slot 1 first.
struct TextArray {
  std::size_t offset;
  std::size_t capacity;
  int count;
  Kind kind;
};

// The layout, in file order. Slot k of an array lies at offset + (capacity + 1) × (k − 1).
constexpr Text kVersion{0, 5, Kind::Number};
// Each scalar text takes its capacity plus the length byte, so each starts where the previous
// ends: Version at 0 + 6 = 6, then 12, 18, 24, and Signatur's 31 bytes reach 55.
constexpr Text kInfiltrationFoD{6, 5, Kind::Number};
constexpr Text kTextStorlek{12, 5, Kind::Number};
constexpr Text kRadavst{18, 5, Kind::Number};
constexpr Text kSignatur{24, 30, Kind::Name};
constexpr Text kAnl1{55, 60, Kind::Name};
constexpr Text kAnl2{116, 60, Kind::Name};
constexpr Text kDatum{177, 15, Kind::Name};
constexpr Text kRevDatum{193, 15, Kind::Name};
// The later offsets are written as numbers, so a change to kRumsnamnTecken must be matched by hand
// in every offset after it; 209 + 16 = 225 is where Flow starts.
constexpr Text kRumsnamn{209, IndataPost::kRumsnamnTecken, Kind::Name};
// The room's number texts take 8 bytes each: Flow at 225, then 233, 241 and on to UteTemp at 297,
// whose bytes end at 305.
constexpr Text kFlow{225, 7, Kind::Number};
constexpr Text kTilluftsTempRum{233, 7, Kind::Number};
constexpr Text kTilluftsEffekt{241, 7, Kind::Number};
constexpr Text kInfiltrationsFlow{249, 7, Kind::Number};
constexpr Text kInfiltrationEffekt{257, 7, Kind::Number};
constexpr Text kTransmission{265, 7, Kind::Number};
constexpr Text kRumsHojd{273, 7, Kind::Number};
constexpr Text kRumsBredd{281, 7, Kind::Number};
constexpr Text kRumsLangd{289, 7, Kind::Number};
constexpr Text kUteTemp{297, 7, Kind::Number};
// Arrays lie slot after slot: 30 name slots of 16 bytes fill 480 bytes, so Delyta starts at 305 +
// 480 = 785 and UVarde at 785 + 480 = 1265.
constexpr TextArray kHuvudyta{305, IndataPost::kYtnamnTecken, IndataPost::kYtor, Kind::Name};
constexpr TextArray kDelyta{785, IndataPost::kYtnamnTecken, IndataPost::kYtor, Kind::Name};
// The numeric surface arrays take 30 × 8 = 240 bytes each: 1265, 1505, 1745 and so on, until the
// scalar Infiltration at 2705 + 240 = 2945.
constexpr TextArray kUVarde{1265, 7, IndataPost::kYtor, Kind::Number};
constexpr TextArray kBredd{1505, 7, IndataPost::kYtor, Kind::Number};
constexpr TextArray kHojd{1745, 7, IndataPost::kYtor, Kind::Number};
constexpr TextArray kTempInne{1985, 7, IndataPost::kYtor, Kind::Number};
constexpr TextArray kTempUte{2225, 7, IndataPost::kYtor, Kind::Number};
constexpr TextArray kPaslag{2465, 7, IndataPost::kYtor, Kind::Number};
constexpr TextArray kAntal{2705, 7, IndataPost::kYtor, Kind::Number};
constexpr Text kInfiltration{2945, 7, Kind::Number};
constexpr Text kTilluftsTempAllm{2953, 7, Kind::Number};
constexpr Text kInfiltrationTyp{2961, 7, Kind::Number};
// The three supply, return and room temperatures hold 5 characters, 6 bytes each: 2969, 2975,
// 2981, then the radiator table at 2987.
constexpr Text kTilloppTemp{2969, 5, Kind::Number};
constexpr Text kReturTemp{2975, 5, Kind::Number};
constexpr Text kRumsTemp{2981, 5, Kind::Number};
// Radiator arrays have 20 slots: designations take 31 bytes each, 620 in all (2987 to 3607); the
// 5-character numbers 120 bytes each; the two 15-character texts 320 each, ending at 4967.
constexpr TextArray kRadiatorBeteckning{2987, 30, IndataPost::kRadiatorer, Kind::Name};
constexpr TextArray kRadiatorHojd{3607, 5, IndataPost::kRadiatorer, Kind::Number};
constexpr TextArray kRadiatorBredd{3727, 5, IndataPost::kRadiatorer, Kind::Number};
constexpr TextArray kRadiatorEffekt{3847, 5, IndataPost::kRadiatorer, Kind::Number};
constexpr TextArray kRadiatorMaxEffekt{3967, 5, IndataPost::kRadiatorer, Kind::Number};
constexpr TextArray kRadiatorNFaktor{4087, 5, IndataPost::kRadiatorer, Kind::Number};
constexpr TextArray kRadiatorVattenvolym{4207, 5, IndataPost::kRadiatorer, Kind::Number};
constexpr TextArray kRadiatorReserv{4327, 15, IndataPost::kRadiatorer, Kind::Name};
constexpr TextArray kRadiatorMaterial{4647, 15, IndataPost::kRadiatorer, Kind::Name};
// From here fields are binary with no length byte, so they are plain offsets: 20 floats of 4 bytes
// (4967 to 5047), 80 reserved bytes, then four-byte integers and one-byte flags.
constexpr std::size_t kRadiatorMaxEffektExakt = 4967;
constexpr std::size_t kReserv = 5047;
constexpr std::size_t kMaxUnderDim = 5127;
constexpr std::size_t kYearMedelTemp = 5131;
constexpr std::size_t kHeatTo = 5135;
// Single bytes: Uteluftdon at 5139 and the two reserve flags at 5140 and 5141 sit between HeatTo's
// four bytes and AntalLikaRum's.
constexpr std::size_t kUteluftdon = 5139;
constexpr std::size_t kReservFlagga1 = 5140;
constexpr std::size_t kReservFlagga2 = 5141;
constexpr std::size_t kAntalLikaRum = 5142;
constexpr std::size_t kTotalYta = 5146;
constexpr std::size_t kLopmeterKarm = 5150;

// The last field must end exactly at the record's end, 5150 + 4 = 5154; if kSize or the tail of
// the layout changes without the other, the build stops here.
static_assert(kLopmeterKarm + 4 == IndataPost::kSize);

// Slot k of an array whose elements are element_size bytes apart; k counts from 1, and k = 0 or k
// > count throws before any byte is touched, with a message such as "slot 31 outside 1..30".
std::size_t SlotOffset(std::size_t offset, std::size_t element_size, int k, int count) {
  if (k < 1 || k > count) {
    throw std::out_of_range("slot " + std::to_string(k) + " outside 1.." + std::to_string(count));
  }
  // Example: Bredd slot 3 lies at 1505 + 8 × 2 = 1521, its length byte there and its text at 1522
  // to 1528.
  return offset + element_size * static_cast<std::size_t>(k - 1);
}

std::size_t SlotOffset(const TextArray& field, int k) {
  return SlotOffset(field.offset, field.capacity + 1, k, field.count);
}

// Reading ignores the kind: a number field comes back as the stored text, unchecked.
std::string Get(std::span<const std::uint8_t> bytes, const Text& field) {
  return plat::ReadText(bytes, field.offset, field.capacity);
}

// The only place the kind is consulted: Number entries go to WriteNumberText, all others to
// WriteText.
void Store(std::span<std::uint8_t> bytes, std::size_t offset, std::size_t capacity, Kind kind,
           std::string_view text) {
  if (kind == Kind::Number) {
    plat::WriteNumberText(bytes, offset, capacity, text);
  } else {
    plat::WriteText(bytes, offset, capacity, text);
  }
}

void Set(std::span<std::uint8_t> bytes, const Text& field, std::string_view text) {
  Store(bytes, field.offset, field.capacity, field.kind, text);
}

std::string Get(std::span<const std::uint8_t> bytes, const TextArray& field, int k) {
  return plat::ReadText(bytes, SlotOffset(field, k), field.capacity);
}

void Set(std::span<std::uint8_t> bytes, const TextArray& field, int k, std::string_view text) {
  Store(bytes, SlotOffset(field, k), field.capacity, field.kind, text);
}

// A text's stored bytes, the length clamped to the capacity as ReadText does.
std::string_view Stored(std::span<const std::uint8_t> bytes, std::size_t offset,
                        std::size_t capacity) {
  // Clamping keeps a damaged length byte inside the field: a length of 200 on a 15-character field
  // yields 15 bytes, never bytes of the next field.
  const std::size_t length = std::min<std::size_t>(bytes[offset], capacity);
  // The view points into the record itself and is not converted, so it holds the stored
  // Windows-1252 bytes, not UTF-8, and lives only as long as those bytes.
  return {reinterpret_cast<const char*>(bytes.data() + offset + 1), length};
}

// The same lookups as Get, returning views instead of converted strings.
std::string_view Stored(std::span<const std::uint8_t> bytes, const Text& field) {
  return Stored(bytes, field.offset, field.capacity);
}

std::string_view Stored(std::span<const std::uint8_t> bytes, const TextArray& field, int k) {
  return Stored(bytes, SlotOffset(field, k), field.capacity);
}

}  // namespace

// Version is a number field of 5 characters, so a longer version text is refused instead of being
// cut to another number.
std::string IndataPost::Version() const { return Get(bytes_, kVersion); }
void IndataPost::SetVersion(std::string_view text) { Set(bytes_, kVersion, text); }

std::string IndataPost::InfiltrationFoD() const { return Get(bytes_, kInfiltrationFoD); }
void IndataPost::SetInfiltrationFoD(std::string_view text) { Set(bytes_, kInfiltrationFoD, text); }

std::string IndataPost::TextStorlek() const { return Get(bytes_, kTextStorlek); }
void IndataPost::SetTextStorlek(std::string_view text) { Set(bytes_, kTextStorlek, text); }

std::string IndataPost::Radavst() const { return Get(bytes_, kRadavst); }
void IndataPost::SetRadavst(std::string_view text) { Set(bytes_, kRadavst, text); }

std::string IndataPost::Signatur() const { return Get(bytes_, kSignatur); }
void IndataPost::SetSignatur(std::string_view text) { Set(bytes_, kSignatur, text); }

std::string IndataPost::Anl1() const { return Get(bytes_, kAnl1); }
void IndataPost::SetAnl1(std::string_view text) { Set(bytes_, kAnl1, text); }

std::string IndataPost::Anl2() const { return Get(bytes_, kAnl2); }
void IndataPost::SetAnl2(std::string_view text) { Set(bytes_, kAnl2, text); }

std::string IndataPost::Datum() const { return Get(bytes_, kDatum); }
void IndataPost::SetDatum(std::string_view text) { Set(bytes_, kDatum, text); }

std::string IndataPost::RevDatum() const { return Get(bytes_, kRevDatum); }
void IndataPost::SetRevDatum(std::string_view text) { Set(bytes_, kRevDatum, text); }

std::string IndataPost::Rumsnamn() const { return Get(bytes_, kRumsnamn); }
void IndataPost::SetRumsnamn(std::string_view text) { Set(bytes_, kRumsnamn, text); }

std::string IndataPost::Flow() const { return Get(bytes_, kFlow); }
void IndataPost::SetFlow(std::string_view text) { Set(bytes_, kFlow, text); }

std::string IndataPost::TilluftsTempRum() const { return Get(bytes_, kTilluftsTempRum); }
void IndataPost::SetTilluftsTempRum(std::string_view text) { Set(bytes_, kTilluftsTempRum, text); }

std::string IndataPost::TilluftsEffekt() const { return Get(bytes_, kTilluftsEffekt); }
void IndataPost::SetTilluftsEffekt(std::string_view text) { Set(bytes_, kTilluftsEffekt, text); }

std::string IndataPost::InfiltrationsFlow() const { return Get(bytes_, kInfiltrationsFlow); }
void IndataPost::SetInfiltrationsFlow(std::string_view text) {
  Set(bytes_, kInfiltrationsFlow, text);
}

std::string IndataPost::InfiltrationEffekt() const { return Get(bytes_, kInfiltrationEffekt); }
void IndataPost::SetInfiltrationEffekt(std::string_view text) {
  Set(bytes_, kInfiltrationEffekt, text);
}

std::string IndataPost::Transmission() const { return Get(bytes_, kTransmission); }
void IndataPost::SetTransmission(std::string_view text) { Set(bytes_, kTransmission, text); }

std::string IndataPost::RumsHojd() const { return Get(bytes_, kRumsHojd); }
void IndataPost::SetRumsHojd(std::string_view text) { Set(bytes_, kRumsHojd, text); }

std::string IndataPost::RumsBredd() const { return Get(bytes_, kRumsBredd); }
void IndataPost::SetRumsBredd(std::string_view text) { Set(bytes_, kRumsBredd, text); }

std::string IndataPost::RumsLangd() const { return Get(bytes_, kRumsLangd); }
void IndataPost::SetRumsLangd(std::string_view text) { Set(bytes_, kRumsLangd, text); }

std::string IndataPost::UteTemp() const { return Get(bytes_, kUteTemp); }
void IndataPost::SetUteTemp(std::string_view text) { Set(bytes_, kUteTemp, text); }

// Arrays take the slot first: Huvudyta(1) reads the 16 bytes at 305, Huvudyta(30) those at 305 +
// 16 × 29 = 769.
std::string IndataPost::Huvudyta(int k) const { return Get(bytes_, kHuvudyta, k); }
void IndataPost::SetHuvudyta(int k, std::string_view text) { Set(bytes_, kHuvudyta, k, text); }

std::string IndataPost::Delyta(int k) const { return Get(bytes_, kDelyta, k); }
void IndataPost::SetDelyta(int k, std::string_view text) { Set(bytes_, kDelyta, k, text); }

std::string IndataPost::UVarde(int k) const { return Get(bytes_, kUVarde, k); }
void IndataPost::SetUVarde(int k, std::string_view text) { Set(bytes_, kUVarde, k, text); }

std::string IndataPost::Bredd(int k) const { return Get(bytes_, kBredd, k); }
void IndataPost::SetBredd(int k, std::string_view text) { Set(bytes_, kBredd, k, text); }

std::string IndataPost::Hojd(int k) const { return Get(bytes_, kHojd, k); }
void IndataPost::SetHojd(int k, std::string_view text) { Set(bytes_, kHojd, k, text); }

std::string IndataPost::TempInne(int k) const { return Get(bytes_, kTempInne, k); }
void IndataPost::SetTempInne(int k, std::string_view text) { Set(bytes_, kTempInne, k, text); }

std::string IndataPost::TempUte(int k) const { return Get(bytes_, kTempUte, k); }
void IndataPost::SetTempUte(int k, std::string_view text) { Set(bytes_, kTempUte, k, text); }

std::string IndataPost::Paslag(int k) const { return Get(bytes_, kPaslag, k); }
void IndataPost::SetPaslag(int k, std::string_view text) { Set(bytes_, kPaslag, k, text); }

std::string IndataPost::Antal(int k) const { return Get(bytes_, kAntal, k); }
void IndataPost::SetAntal(int k, std::string_view text) { Set(bytes_, kAntal, k, text); }

std::string IndataPost::Infiltration() const { return Get(bytes_, kInfiltration); }
void IndataPost::SetInfiltration(std::string_view text) { Set(bytes_, kInfiltration, text); }

std::string IndataPost::TilluftsTempAllm() const { return Get(bytes_, kTilluftsTempAllm); }
void IndataPost::SetTilluftsTempAllm(std::string_view text) {
  Set(bytes_, kTilluftsTempAllm, text);
}

std::string IndataPost::InfiltrationTyp() const { return Get(bytes_, kInfiltrationTyp); }
void IndataPost::SetInfiltrationTyp(std::string_view text) { Set(bytes_, kInfiltrationTyp, text); }

std::string IndataPost::TilloppTemp() const { return Get(bytes_, kTilloppTemp); }
void IndataPost::SetTilloppTemp(std::string_view text) { Set(bytes_, kTilloppTemp, text); }

std::string IndataPost::ReturTemp() const { return Get(bytes_, kReturTemp); }
void IndataPost::SetReturTemp(std::string_view text) { Set(bytes_, kReturTemp, text); }

std::string IndataPost::RumsTemp() const { return Get(bytes_, kRumsTemp); }
void IndataPost::SetRumsTemp(std::string_view text) { Set(bytes_, kRumsTemp, text); }

// Designations in slots 2 and 5 give {2, 5}; a record with no designation gives an empty vector.
std::vector<int> IndataPost::RadiatorPlatser() const {
  std::vector<int> platser;
  for (int k = 1; k <= kRadiatorer; ++k)
    if (!RadiatorBeteckning(k).empty()) platser.push_back(k);
  return platser;
}

std::string IndataPost::RadiatorBeteckning(int k) const {
  return Get(bytes_, kRadiatorBeteckning, k);
}
void IndataPost::SetRadiatorBeteckning(int k, std::string_view text) {
  Set(bytes_, kRadiatorBeteckning, k, text);
}

std::string IndataPost::RadiatorHojd(int k) const { return Get(bytes_, kRadiatorHojd, k); }
void IndataPost::SetRadiatorHojd(int k, std::string_view text) {
  Set(bytes_, kRadiatorHojd, k, text);
}

std::string IndataPost::RadiatorBredd(int k) const { return Get(bytes_, kRadiatorBredd, k); }
void IndataPost::SetRadiatorBredd(int k, std::string_view text) {
  Set(bytes_, kRadiatorBredd, k, text);
}

std::string IndataPost::RadiatorEffekt(int k) const { return Get(bytes_, kRadiatorEffekt, k); }
void IndataPost::SetRadiatorEffekt(int k, std::string_view text) {
  Set(bytes_, kRadiatorEffekt, k, text);
}

std::string IndataPost::RadiatorMaxEffekt(int k) const {
  return Get(bytes_, kRadiatorMaxEffekt, k);
}
void IndataPost::SetRadiatorMaxEffekt(int k, std::string_view text) {
  Set(bytes_, kRadiatorMaxEffekt, k, text);
}

std::string IndataPost::RadiatorNFaktor(int k) const { return Get(bytes_, kRadiatorNFaktor, k); }
void IndataPost::SetRadiatorNFaktor(int k, std::string_view text) {
  Set(bytes_, kRadiatorNFaktor, k, text);
}

std::string IndataPost::RadiatorVattenvolym(int k) const {
  return Get(bytes_, kRadiatorVattenvolym, k);
}
void IndataPost::SetRadiatorVattenvolym(int k, std::string_view text) {
  Set(bytes_, kRadiatorVattenvolym, k, text);
}

std::string IndataPost::RadiatorReserv(int k) const { return Get(bytes_, kRadiatorReserv, k); }
void IndataPost::SetRadiatorReserv(int k, std::string_view text) {
  Set(bytes_, kRadiatorReserv, k, text);
}

std::string IndataPost::RadiatorMaterial(int k) const { return Get(bytes_, kRadiatorMaterial, k); }
void IndataPost::SetRadiatorMaterial(int k, std::string_view text) {
  Set(bytes_, kRadiatorMaterial, k, text);
}

// Binary fields go through plat's fixed-width readers at bare offsets; there is no length byte and
// no text conversion.
std::int32_t IndataPost::MaxUnderDim() const { return plat::ReadInt32(bytes_, kMaxUnderDim); }
void IndataPost::SetMaxUnderDim(std::int32_t value) {
  plat::WriteInt32(bytes_, kMaxUnderDim, value);
}

std::int32_t IndataPost::YearMedelTemp() const { return plat::ReadInt32(bytes_, kYearMedelTemp); }
void IndataPost::SetYearMedelTemp(std::int32_t value) {
  plat::WriteInt32(bytes_, kYearMedelTemp, value);
}

std::int32_t IndataPost::HeatTo() const { return plat::ReadInt32(bytes_, kHeatTo); }
void IndataPost::SetHeatTo(std::int32_t value) { plat::WriteInt32(bytes_, kHeatTo, value); }

// The reserve flags are raw bytes: any value 0 to 255 is returned and written unchanged, unlike
// Uteluftdon, which goes through ReadFlag and WriteFlag as a bool.
std::uint8_t IndataPost::ReservFlagga1() const { return bytes_[kReservFlagga1]; }
void IndataPost::SetReservFlagga1(std::uint8_t value) { bytes_[kReservFlagga1] = value; }

std::uint8_t IndataPost::ReservFlagga2() const { return bytes_[kReservFlagga2]; }
void IndataPost::SetReservFlagga2(std::uint8_t value) { bytes_[kReservFlagga2] = value; }

std::int32_t IndataPost::AntalLikaRum() const { return plat::ReadInt32(bytes_, kAntalLikaRum); }
void IndataPost::SetAntalLikaRum(std::int32_t value) {
  plat::WriteInt32(bytes_, kAntalLikaRum, value);
}

std::int32_t IndataPost::TotalYta() const { return plat::ReadInt32(bytes_, kTotalYta); }
void IndataPost::SetTotalYta(std::int32_t value) { plat::WriteInt32(bytes_, kTotalYta, value); }

std::int32_t IndataPost::LopmeterKarm() const { return plat::ReadInt32(bytes_, kLopmeterKarm); }
void IndataPost::SetLopmeterKarm(std::int32_t value) {
  plat::WriteInt32(bytes_, kLopmeterKarm, value);
}

// Reuses kAnl1's entry, so a room's remark is the 60-character name field at offset 55 and is cut
// like Anl1.
std::string IndataPost::Info() const { return Get(bytes_, kAnl1); }
void IndataPost::SetInfo(std::string_view text) { Set(bytes_, kAnl1, text); }

bool IndataPost::Uteluftdon() const { return plat::ReadFlag(bytes_, kUteluftdon); }
void IndataPost::SetUteluftdon(bool value) { plat::WriteFlag(bytes_, kUteluftdon, value); }

// Floats have no length byte, so the element size is 4: slot 1 at 4967, slot 20 at 4967 + 4 × 19 =
// 5043, ending at 5047 where Reserv begins.
float IndataPost::RadiatorMaxEffektExakt(int k) const {
  return plat::ReadFloat32(bytes_, SlotOffset(kRadiatorMaxEffektExakt, 4, k, kRadiatorer));
}
void IndataPost::SetRadiatorMaxEffektExakt(int k, float value) {
  plat::WriteFloat32(bytes_, SlotOffset(kRadiatorMaxEffektExakt, 4, k, kRadiatorer), value);
}

// Both overloads return a view of bytes 5047 to 5126 of this record, not a copy; the mutable one
// lets a caller change the reserved bytes in place, and either view is valid only while the record
// is.
std::span<const std::uint8_t, IndataPost::kReservSize> IndataPost::Reserv() const {
  return std::span(bytes_).subspan<kReserv, kReservSize>();
}
std::span<std::uint8_t, IndataPost::kReservSize> IndataPost::Reserv() {
  return std::span(bytes_).subspan<kReserv, kReservSize>();
}

// Nothing is copied, so changes made through setters afterwards show through the view.
IndataVy IndataPost::Vy() const { return IndataVy(bytes_); }

// IndataVy reads the same offsets as IndataPost, so each accessor names the same field; texts come
// back as views of stored bytes via Stored, and a slot outside 1..30 throws as in IndataPost.
std::int32_t IndataVy::AntalLikaRum() const { return plat::ReadInt32(bytes_, kAntalLikaRum); }
std::string_view IndataVy::InfoBytes() const { return Stored(bytes_, kAnl1); }
std::string_view IndataVy::RumsnamnBytes() const { return Stored(bytes_, kRumsnamn); }
std::string_view IndataVy::FlowBytes() const { return Stored(bytes_, kFlow); }
std::string_view IndataVy::TilluftsTempRumBytes() const { return Stored(bytes_, kTilluftsTempRum); }
std::string_view IndataVy::InfiltrationsFlowBytes() const {
  return Stored(bytes_, kInfiltrationsFlow);
}
std::string_view IndataVy::RumsLangdBytes() const { return Stored(bytes_, kRumsLangd); }
std::string_view IndataVy::RumsBreddBytes() const { return Stored(bytes_, kRumsBredd); }
std::string_view IndataVy::RumsHojdBytes() const { return Stored(bytes_, kRumsHojd); }
// Slots use the same SlotOffset as the setters: HuvudytaBytes(2) has its length byte at 305 + 16 =
// 321 and its text starting at 322.
std::string_view IndataVy::HuvudytaBytes(int k) const { return Stored(bytes_, kHuvudyta, k); }
std::string_view IndataVy::DelytaBytes(int k) const { return Stored(bytes_, kDelyta, k); }
std::string_view IndataVy::UVardeBytes(int k) const { return Stored(bytes_, kUVarde, k); }
std::string_view IndataVy::BreddBytes(int k) const { return Stored(bytes_, kBredd, k); }
std::string_view IndataVy::HojdBytes(int k) const { return Stored(bytes_, kHojd, k); }
std::string_view IndataVy::TempInneBytes(int k) const { return Stored(bytes_, kTempInne, k); }
std::string_view IndataVy::TempUteBytes(int k) const { return Stored(bytes_, kTempUte, k); }
std::string_view IndataVy::PaslagBytes(int k) const { return Stored(bytes_, kPaslag, k); }
// AntalBytes(30) is the last surface slot, at 2705 + 8 × 29 = 2937, ending at 2945 where
// Infiltration begins.
std::string_view IndataVy::AntalBytes(int k) const { return Stored(bytes_, kAntal, k); }

}  // namespace project
