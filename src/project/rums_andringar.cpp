/*
 * Records the runs of differing bytes between a room's record before and after a step, then copies
 * them into record blocks that are read in room order. LaggTill appends run descriptors to lopor_
 * and their new bytes to bytes_ in the same order. Tillampa walks both through the cursors nasta_
 * and byte_, which persist between calls, so each run is applied once.
 */
#include "project/rums_andringar.h"

#include <cstring>

#include "project/indata_post.h"

namespace project {

void RumsAndringar::LaggTill(std::int64_t rum, std::span<const std::uint8_t> fore,
                             std::span<const std::uint8_t> efter) {
  std::size_t i = 0;
  while (i < fore.size()) {
    // Long equal stretches are passed over a cache line at a time.
    while (i + 64 <= fore.size() && std::memcmp(&fore[i], &efter[i], 64) == 0) i += 64;
    while (i + 8 <= fore.size() && std::memcmp(&fore[i], &efter[i], 8) == 0) i += 8;
    while (i < fore.size() && fore[i] == efter[i]) ++i;
    // From the first differing byte, slut finds where the run ends; bytes 10 to 12 differing gives
    // the run {rum, 10, 3}.
    std::size_t slut = i;
    while (slut < fore.size() && fore[slut] != efter[slut]) ++slut;
    if (slut > i) {
      lopor_.push_back({rum, i, slut - i});
      bytes_.insert(bytes_.end(), efter.begin() + static_cast<std::ptrdiff_t>(i),
                    efter.begin() + static_cast<std::ptrdiff_t>(slut));
    }
    i = slut;
  }
}

void RumsAndringar::Tillampa(std::int64_t forsta, std::span<std::uint8_t> block) {
  constexpr std::size_t kSize = IndataPost::kSize;
  const std::int64_t slut = forsta + static_cast<std::int64_t>(block.size() / kSize);
  // Applies the pending runs for rooms below slut, the first room past the block: forsta 100 with
  // three records gives slut 103.
  for (; nasta_ < lopor_.size() && lopor_[nasta_].rum < slut; ++nasta_) {
    const Lopa& l = lopor_[nasta_];
    const std::size_t at = static_cast<std::size_t>(l.rum - forsta) * kSize + l.offset;
    std::memcpy(&block[at], &bytes_[byte_], l.langd);
    byte_ += l.langd;
  }
}

}  // namespace project
