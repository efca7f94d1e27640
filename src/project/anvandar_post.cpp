/*
 * Reads and writes two text fields of fixed capacity in the record's byte buffer, through
 * plat::ReadText and WriteText, with each field's offset and capacity.
 */
#include "project/anvandar_post.h"

#include <algorithm>
#include <stdexcept>

#include "platform/record_fields.h"

namespace project {

namespace {

constexpr std::size_t kAnvandarNamn = 0;
constexpr std::size_t kAnvandarNamnCapacity = 20;
// Each field takes its capacity plus one byte: the name spans bytes 0 to 20, so this field starts
// at 21.
constexpr std::size_t kBibliotek = 21;
constexpr std::size_t kBibliotekCapacity = 255;

// The last field ends exactly at kSize: 21 + 255 + 1 = 277. A layout that drifts from the record
// size fails to compile.
static_assert(kBibliotek + kBibliotekCapacity + 1 == AnvandarPost::kSize);

}  // namespace

std::string AnvandarPost::AnvandarNamn() const {
  return plat::ReadText(bytes_, kAnvandarNamn, kAnvandarNamnCapacity);
}

void AnvandarPost::SetAnvandarNamn(std::string_view text) {
  plat::WriteText(bytes_, kAnvandarNamn, kAnvandarNamnCapacity, text);
}

std::string AnvandarPost::Bibliotek() const {
  return plat::ReadText(bytes_, kBibliotek, kBibliotekCapacity);
}

void AnvandarPost::SetBibliotek(std::string_view text) {
  plat::WriteText(bytes_, kBibliotek, kBibliotekCapacity, text);
}

}  // namespace project
