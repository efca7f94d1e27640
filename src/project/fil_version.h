// The format version that record 0 of a project file holds, read from the file the user chose.
#pragma once

#include <cstdint>
#include <string>

#include "project/indata_post.h"

namespace project {

// A version that is no whole number was never written by this program: the file is some other
// document under a project's name. The refusal says so and names `fil` before the conversion's
// own words, which alone would not tell the user what is wrong.
std::int32_t FilVersion(const IndataPost& allmant, const std::string& fil);

}  // namespace project
