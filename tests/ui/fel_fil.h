// Error files as another program writes them: 79-byte records of room number, room name and
// message at the offsets of the file format, texts already in Windows-1252.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "projekt_fil.h"

namespace fel_fil {

inline constexpr std::size_t kPost = 79;

struct Fel {
  std::int16_t nr;
  std::string rumsnamn, meddelande;
};

inline projekt_fil::Bytes Post(const Fel& fel) {
  projekt_fil::Bytes p(kPost, 0);
  p[0] = static_cast<std::uint8_t>(fel.nr);
  p[1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(fel.nr) >> 8);
  projekt_fil::Put(p, {2, 15}, fel.rumsnamn);
  projekt_fil::Put(p, {18, 60}, fel.meddelande);
  return p;
}

inline void Skriv(const std::string& path, const std::vector<Fel>& fel) {
  std::vector<projekt_fil::Bytes> poster;
  for (const Fel& f : fel) poster.push_back(Post(f));
  projekt_fil::Write(path, poster);
}

}  // namespace fel_fil
