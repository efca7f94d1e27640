// `AnvandarPost`, a record of the user file `Custom.kui`: a user name or job number and the
// directory of the project last used under it. 277 bytes, also written by the sibling
// program that edits the user list, so the layout is fixed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace project {

class AnvandarPost {
 public:
  static constexpr std::size_t kSize = 277;

  // Every byte zero: both texts empty.
  AnvandarPost();
  // A copy of a stored record; `bytes` holds exactly kSize bytes (else std::invalid_argument).
  explicit AnvandarPost(std::span<const std::uint8_t> bytes);

  std::span<const std::uint8_t, kSize> Bytes() const { return bytes_; }
  std::span<std::uint8_t, kSize> Bytes() { return bytes_; }

  // UTF-8 texts; written in Windows-1252 and cut to 20 and 255 characters.
  std::string AnvandarNamn() const;
  void SetAnvandarNamn(std::string_view text);
  std::string Bibliotek() const;
  void SetBibliotek(std::string_view text);

 private:
  std::array<std::uint8_t, kSize> bytes_{};
};

}  // namespace project
