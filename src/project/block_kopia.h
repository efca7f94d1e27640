// Records copied from one file into the new content of another, many records a call: the way
// a room inserted, a room deleted and a save as build the file that replaces the old one.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/file_replace.h"
#include "platform/record_file.h"

namespace project {

// Records `forsta` up to (not including) `slut` of `fran`, appended to `till`; `block` is the
// buffer the records pass through, grown as needed and kept for the next call.
void KopieraPoster(plat::RecordFile& fran, std::int64_t forsta, std::int64_t slut,
                   plat::FileReplace& till, std::vector<std::uint8_t>& block);

}  // namespace project
