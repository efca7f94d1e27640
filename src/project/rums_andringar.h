// The bytes that the steps of a pass over every room changed, as runs within each room's
// record, in room order: what the pass writes once every room has been computed. A step
// changes a few fields of a room, so these stay small where a copy of the computed rooms
// would be as large as the project file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace project {

class RumsAndringar {
 public:
  // Room `rum` (counted from 0) was `fore` and is `efter`, both whole records; rooms are
  // added in order.
  void LaggTill(std::int64_t rum, std::span<const std::uint8_t> fore,
                std::span<const std::uint8_t> efter);

  // Puts the changes into a block of whole records holding the rooms from `forsta` on;
  // blocks come in room order.
  void Tillampa(std::int64_t forsta, std::span<std::uint8_t> block);

 private:
  struct Lopa {
    std::int64_t rum;
    std::size_t offset;
    std::size_t langd;
  };
  std::vector<Lopa> lopor_;
  std::vector<std::uint8_t> bytes_;
  std::size_t nasta_ = 0;
  std::size_t byte_ = 0;
};

}  // namespace project
