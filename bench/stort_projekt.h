// A project of the largest size the file allows, 32767 rooms of 10 surfaces and 3 radiators
// each, rated for 55/45/20, written once per run into a temporary directory, for timing the
// passes over all rooms.
#pragma once

#include <string>

namespace bench {

inline constexpr int kAntalRum = 32767;
inline constexpr int kYtorPerRum = 10;
inline constexpr int kRadiatorerPerRum = 3;

// The project's path without extension; the project is built on the first call and removed
// when the program ends. Its general data use method 1 with the comma as decimal separator.
// Passes that change the system temperatures leave the project rated for the set they chose.
const std::string& StortProjekt();

}  // namespace bench
