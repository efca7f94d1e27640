// `AnvandarPost`, a record of the user file `Custom.kui`: a user name or job number and the
// directory of the project last used under it. 277 bytes, also written by the sibling
// program that edits the user list, so the layout is fixed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "project/post_bytes.h"

namespace project {

class AnvandarPost : public PostBytes<277> {
 public:
  // Every byte zero: both texts empty.
  AnvandarPost() = default;
  // A copy of a stored record; `bytes` holds exactly kSize bytes (else std::invalid_argument).
  explicit AnvandarPost(std::span<const std::uint8_t> bytes) : PostBytes(bytes, "AnvandarPost") {}

  // UTF-8 texts; written in Windows-1252 and cut to 20 and 255 characters.
  std::string AnvandarNamn() const;
  void SetAnvandarNamn(std::string_view text);
  std::string Bibliotek() const;
  void SetBibliotek(std::string_view text);
};

}  // namespace project
