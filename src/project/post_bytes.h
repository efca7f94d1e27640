// The bytes of a record of fixed size, the part every record class shares: a new record is all
// zero, a stored one is copied whole. The record classes read and write their fields in them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace project {

template <std::size_t N>
class PostBytes {
 public:
  static constexpr std::size_t kSize = N;

  std::span<const std::uint8_t, N> Bytes() const { return bytes_; }
  std::span<std::uint8_t, N> Bytes() { return bytes_; }

 protected:
  PostBytes() = default;
  // `bytes` holds exactly N bytes, else std::invalid_argument naming the record class `namn`.
  PostBytes(std::span<const std::uint8_t> bytes, const char* namn) {
    if (bytes.size() != N) {
      throw std::invalid_argument(std::string(namn) + " from " + std::to_string(bytes.size()) +
                                  " bytes");
    }
    std::copy(bytes.begin(), bytes.end(), bytes_.begin());
  }

  std::array<std::uint8_t, N> bytes_{};
};

}  // namespace project
