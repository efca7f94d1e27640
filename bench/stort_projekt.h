// A project of the largest size the file allows, 32767 rooms of 10 surfaces each, written once
// per run into a temporary directory, for timing the passes over all rooms.
#pragma once

#include <string>

namespace bench {

inline constexpr int kAntalRum = 32767;
inline constexpr int kYtorPerRum = 10;

// The project's path without extension; the project is built on the first call and removed
// when the program ends. Its general data use method 1 with the comma as decimal separator.
const std::string& StortProjekt();

}  // namespace bench
