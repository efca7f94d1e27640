/*
 * Reads and writes a material-file record's fields at fixed byte offsets within its 67 bytes,
 * using the platform text and 16-bit integer helpers. Each getter and setter touches only its own
 * field's bytes.
 */
#include "project/mangd_post.h"

#include <algorithm>
#include <stdexcept>

#include "platform/record_fields.h"

namespace project {

namespace {

// Each text field spans its capacity plus one byte: Fabrikat 0–30, Beteckning 31–61 and Enhet
// 64–66. The amount takes the two bytes 62–63.
constexpr std::size_t kFabrikat = 0;
constexpr std::size_t kFabrikatCapacity = 30;
constexpr std::size_t kBeteckning = 31;
constexpr std::size_t kBeteckningCapacity = 30;
constexpr std::size_t kMangd = 62;
constexpr std::size_t kEnhet = 64;
constexpr std::size_t kEnhetCapacity = 2;

// Ties the layout to the record size: 64 + 2 + 1 = 67. A capacity or offset changed without kSize
// stops the build.
static_assert(kEnhet + kEnhetCapacity + 1 == MangdPost::kSize);

}  // namespace

std::string MangdPost::Fabrikat() const {
  return plat::ReadText(bytes_, kFabrikat, kFabrikatCapacity);
}

void MangdPost::SetFabrikat(std::string_view text) {
  plat::WriteText(bytes_, kFabrikat, kFabrikatCapacity, text);
}

std::string MangdPost::Beteckning() const {
  return plat::ReadText(bytes_, kBeteckning, kBeteckningCapacity);
}

void MangdPost::SetBeteckning(std::string_view text) {
  plat::WriteText(bytes_, kBeteckning, kBeteckningCapacity, text);
}

std::int16_t MangdPost::Mangd() const { return plat::ReadInt16(bytes_, kMangd); }

void MangdPost::SetMangd(std::int16_t value) { plat::WriteInt16(bytes_, kMangd, value); }

std::string MangdPost::Enhet() const { return plat::ReadText(bytes_, kEnhet, kEnhetCapacity); }

void MangdPost::SetEnhet(std::string_view text) {
  plat::WriteText(bytes_, kEnhet, kEnhetCapacity, text);
}

}  // namespace project
