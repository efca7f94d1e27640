/*
 * Copies a record range block by block through one reused buffer: a single seek to the first
 * record, then each pass reads the next records in sequence and appends them.
 */
#include "project/block_kopia.h"

#include <algorithm>
#include <span>

#include "project/projekt_fil.h"

namespace project {

void KopieraPoster(plat::RecordFile& fran, std::int64_t forsta, std::int64_t slut,
                   plat::FileReplace& till, std::vector<std::uint8_t>& block) {
  const std::size_t size = fran.RecordSize();
  block.resize(static_cast<std::size_t>(ProjektFil::kBlockPoster) * size);
  fran.Seek(forsta);
  for (std::int64_t n = forsta; n < slut; n += ProjektFil::kBlockPoster) {
    // The last block may be short: with blocks of 100, forsta 0 and slut 250 copy 100, 100, then
    // 50.
    const auto antal = static_cast<std::size_t>(std::min(ProjektFil::kBlockPoster, slut - n));
    const std::span<std::uint8_t> del(block.data(), antal * size);
    fran.ReadRecords(del);
    till.Append(del);
  }
}

}  // namespace project
