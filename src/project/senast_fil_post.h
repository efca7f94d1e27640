// `SenastFilPost`, the one record of the last-source file (".kxl" beside the project): the
// project file that rooms were last copied from. 260 bytes, little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "project/post_bytes.h"

namespace project {

class SenastFilPost : public PostBytes<260> {
 public:
  // Every byte zero.
  SenastFilPost() = default;
  // A copy of a stored record; `bytes` holds exactly kSize bytes (else std::invalid_argument).
  explicit SenastFilPost(std::span<const std::uint8_t> bytes) : PostBytes(bytes, "SenastFilPost") {}

  // Two reserved integers without meaning, carried as the record holds them.
  std::int16_t Reserv1() const;
  void SetReserv1(std::int16_t value);
  std::int16_t Reserv2() const;
  void SetReserv2(std::int16_t value);
  // The full path of the source project file, with its extension; UTF-8 here, Windows-1252
  // in the record, cut to 255 characters.
  std::string FilNamn() const;
  void SetFilNamn(std::string_view text);
  // Whether a path is stored whole: one cut to the field, or holding a character the code
  // page lacks, would name another file.
  static bool FilNamnRyms(std::string_view text);
};

}  // namespace project
