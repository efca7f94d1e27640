// The material file written and read back byte by byte at the offsets of its format, apart from the
// program's own record class: 67-byte records of catalogue name, designation, amount and unit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "projekt_fil.h"

namespace mtrl_fil {

inline constexpr std::size_t kPost = 67;

struct Item {
  std::string fabrikat, beteckning;
  std::int16_t mangd;
  std::string enhet;
  bool operator==(const Item&) const = default;
};

inline std::string Text(const projekt_fil::Bytes& b, std::size_t at, std::size_t capacity) {
  const std::size_t length = std::min<std::size_t>(b.at(at), capacity);
  return std::string(b.begin() + static_cast<std::ptrdiff_t>(at + 1),
                     b.begin() + static_cast<std::ptrdiff_t>(at + 1 + length));
}

// Every record, texts as the raw Windows-1252 characters; a file of a broken size is no
// material file (an empty list and a failed expectation in the caller).
inline std::vector<Item> Las(const std::string& path) {
  const projekt_fil::Bytes b = projekt_fil::Read(path);
  std::vector<Item> items;
  if (b.size() % kPost != 0) return {{"trasig storlek", "", -1, ""}};
  for (std::size_t at = 0; at < b.size(); at += kPost) {
    const auto mangd = static_cast<std::int16_t>(b[at + 62] | (b[at + 63] << 8));
    items.push_back({Text(b, at, 30), Text(b, at + 31, 30), mangd, Text(b, at + 64, 2)});
  }
  return items;
}

inline projekt_fil::Bytes Post(const Item& item) {
  projekt_fil::Bytes p(kPost, 0);
  projekt_fil::Put(p, {0, 30}, item.fabrikat);
  projekt_fil::Put(p, {31, 30}, item.beteckning);
  p[62] = static_cast<std::uint8_t>(item.mangd);
  p[63] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(item.mangd) >> 8);
  projekt_fil::Put(p, {64, 2}, item.enhet);
  return p;
}

inline void Skriv(const std::string& path, const std::vector<Item>& items) {
  std::vector<projekt_fil::Bytes> poster;
  for (const Item& item : items) poster.push_back(Post(item));
  projekt_fil::Write(path, poster);
}

}  // namespace mtrl_fil
