// The errors a pass over the rooms finds, as the error grid lists them and the error file
// keeps them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/string_grid.h"
#include "project/fel_post.h"

namespace fel_rader {

inline constexpr const char* kSummaUnderBehov =
    "Summa radiatoreffekt är mindre än transmissionsbehovet";
inline constexpr const char* kIngaTransmissionsdata = "Inga Transmissionsdata";

struct Fel {
  std::int64_t nr;  // the room's record number
  std::string rumsnamn;
  std::string meddelande;
};

// The error file's records of `fel`, in order. A room number beyond the record's 16 bits is
// left out of the file: cut to them it would name another room.
std::vector<project::FelPost> Poster(const std::vector<Fel>& fel);

// The errors from the grid's last row on, the grid growing by one row for each, so that one
// empty row stays after them.
void LaggTill(plat::StringGrid& grid, const std::vector<Fel>& fel);

// The heading and one empty row.
void Tom(plat::StringGrid& grid);

}  // namespace fel_rader
