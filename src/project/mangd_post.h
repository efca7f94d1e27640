// `MangdPost`, a record of the material file (".kmd" beside the project): how many radiators
// of one catalogue and designation the project uses. 67 bytes, little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "project/post_bytes.h"

namespace project {

class MangdPost : public PostBytes<67> {
 public:
  // Every byte zero.
  MangdPost() = default;
  // A copy of a stored record; `bytes` holds exactly kSize bytes (else std::invalid_argument).
  explicit MangdPost(std::span<const std::uint8_t> bytes) : PostBytes(bytes, "MangdPost") {}

  // UTF-8 texts; written in Windows-1252 and cut to 30, 30 and 2 characters.
  std::string Fabrikat() const;
  void SetFabrikat(std::string_view text);
  std::string Beteckning() const;
  void SetBeteckning(std::string_view text);
  std::int16_t Mangd() const;
  void SetMangd(std::int16_t value);
  std::string Enhet() const;
  void SetEnhet(std::string_view text);
};

}  // namespace project
