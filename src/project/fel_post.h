// `FelPost`, a record of the error file (".kf" beside the project): one error the radiator
// checks or the re-rating found in a room. 79 bytes, little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "project/post_bytes.h"

namespace project {

class FelPost : public PostBytes<79> {
 public:
  // Every byte zero.
  FelPost() = default;
  // A copy of a stored record; `bytes` holds exactly kSize bytes (else std::invalid_argument).
  explicit FelPost(std::span<const std::uint8_t> bytes) : PostBytes(bytes, "FelPost") {}

  // The room's record number in the project file.
  std::int16_t Nr() const;
  void SetNr(std::int16_t value);
  // UTF-8 texts; written in Windows-1252 and cut to 15 and 60 characters.
  std::string Rumsnamn() const;
  void SetRumsnamn(std::string_view text);
  std::string Felmeddelande() const;
  void SetFelmeddelande(std::string_view text);
};

}  // namespace project
