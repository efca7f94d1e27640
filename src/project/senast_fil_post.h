// `SenastFilPost`, the one record of the last-source file (".kxl" beside the project): the
// project file that rooms were last copied from. 260 bytes, little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace project {

class SenastFilPost {
 public:
  static constexpr std::size_t kSize = 260;

  // Every byte zero.
  SenastFilPost();
  // A copy of a stored record; `bytes` holds exactly kSize bytes (else std::invalid_argument).
  explicit SenastFilPost(std::span<const std::uint8_t> bytes);

  std::span<const std::uint8_t, kSize> Bytes() const { return bytes_; }
  std::span<std::uint8_t, kSize> Bytes() { return bytes_; }

  // Two reserved integers without meaning, carried as the record holds them.
  std::int16_t Reserv1() const;
  void SetReserv1(std::int16_t value);
  std::int16_t Reserv2() const;
  void SetReserv2(std::int16_t value);
  // The full path of the source project file, with its extension; UTF-8 here, Windows-1252
  // in the record, cut to 255 characters.
  std::string FilNamn() const;
  void SetFilNamn(std::string_view text);

 private:
  std::array<std::uint8_t, kSize> bytes_{};
};

}  // namespace project
