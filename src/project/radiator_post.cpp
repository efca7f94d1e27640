/*
 * Maps the named fields of a radiator catalogue record onto fixed byte ranges of a 266-byte array.
 * The table in the anonymous namespace gives each text field an offset and a capacity. Each getter
 * and setter is a one-line call through Read or Write into the platform text routines, or into the
 * 16-bit integer routines for the version. Header and radiator accessors address separate ranges
 * of the same array, so which ones mean something depends on whether the record is record 0 or a
 * later one.
 */
#include "project/radiator_post.h"

#include <algorithm>
#include <stdexcept>

#include "platform/record_fields.h"

namespace project {

namespace {

// Where a text field starts in the record and how many bytes its text may take.
struct Text {
  std::size_t offset;
  std::size_t capacity;
};

constexpr std::size_t kVersion = 0;
// Each text field is followed by one further byte, so the next field begins at offset plus
// capacity plus one: 2 + 30 + 1 = 33 for the height. The version's two bytes come first.
constexpr Text kBeteckning{2, 30};
constexpr Text kHojd{33, 5};
constexpr Text kBredd{39, 5};
constexpr Text kMaxEffekt{45, 5};
constexpr Text kVattenvolym{51, 5};
constexpr Text kTillopp{57, 5};
constexpr Text kRetur{63, 5};
constexpr Text kRum{69, 5};
// The catalogue program fixes where its last two texts end; these capacities fill the record.
constexpr Text kNFaktor{75, 17};
constexpr Text kInfo1{93, 80};
constexpr Text kInfo2{174, 91};

// The last field must end exactly at the record's end: 174 + 91 + 1 = 266.
static_assert(kInfo2.offset + kInfo2.capacity + 1 == RadiatorPost::kSize);

std::string Read(std::span<const std::uint8_t> bytes, Text f) {
  return plat::ReadText(bytes, f.offset, f.capacity);
}

void Write(std::span<std::uint8_t> bytes, Text f, std::string_view text) {
  plat::WriteText(bytes, f.offset, f.capacity, text);
}

}  // namespace

RadiatorPost::RadiatorPost() = default;

RadiatorPost::RadiatorPost(std::span<const std::uint8_t> bytes) {
  // A span of any other length is refused rather than partly copied, so bytes_ always holds a
  // whole record.
  if (bytes.size() != kSize) {
    throw std::invalid_argument("RadiatorPost from " + std::to_string(bytes.size()) + " bytes");
  }
  std::copy(bytes.begin(), bytes.end(), bytes_.begin());
}

// The version is a 16-bit integer at byte 0, not a text like the other fields.
std::int16_t RadiatorPost::Version() const { return plat::ReadInt16(bytes_, kVersion); }
void RadiatorPost::SetVersion(std::int16_t value) { plat::WriteInt16(bytes_, kVersion, value); }

std::string RadiatorPost::Tillopp() const { return Read(bytes_, kTillopp); }
void RadiatorPost::SetTillopp(std::string_view text) { Write(bytes_, kTillopp, text); }
std::string RadiatorPost::Retur() const { return Read(bytes_, kRetur); }
void RadiatorPost::SetRetur(std::string_view text) { Write(bytes_, kRetur, text); }
std::string RadiatorPost::Rum() const { return Read(bytes_, kRum); }
void RadiatorPost::SetRum(std::string_view text) { Write(bytes_, kRum, text); }
std::string RadiatorPost::Info1() const { return Read(bytes_, kInfo1); }
void RadiatorPost::SetInfo1(std::string_view text) { Write(bytes_, kInfo1, text); }
std::string RadiatorPost::Info2() const { return Read(bytes_, kInfo2); }
void RadiatorPost::SetInfo2(std::string_view text) { Write(bytes_, kInfo2, text); }

std::string RadiatorPost::Beteckning() const { return Read(bytes_, kBeteckning); }
void RadiatorPost::SetBeteckning(std::string_view text) { Write(bytes_, kBeteckning, text); }
std::string RadiatorPost::Hojd() const { return Read(bytes_, kHojd); }
void RadiatorPost::SetHojd(std::string_view text) { Write(bytes_, kHojd, text); }
std::string RadiatorPost::Bredd() const { return Read(bytes_, kBredd); }
void RadiatorPost::SetBredd(std::string_view text) { Write(bytes_, kBredd, text); }
std::string RadiatorPost::MaxEffekt() const { return Read(bytes_, kMaxEffekt); }
void RadiatorPost::SetMaxEffekt(std::string_view text) { Write(bytes_, kMaxEffekt, text); }
std::string RadiatorPost::Vattenvolym() const { return Read(bytes_, kVattenvolym); }
void RadiatorPost::SetVattenvolym(std::string_view text) { Write(bytes_, kVattenvolym, text); }
std::string RadiatorPost::NFaktor() const { return Read(bytes_, kNFaktor); }
void RadiatorPost::SetNFaktor(std::string_view text) { Write(bytes_, kNFaktor, text); }

}  // namespace project
