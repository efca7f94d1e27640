// The main window's tab pages by index, as a user picks them in the page control.
#pragma once

namespace sidor {
inline constexpr int kFilhantering = 0;
inline constexpr int kAllmanna = 1;
inline constexpr int kIndata = 2;
inline constexpr int kSammanstallning = 3;
inline constexpr int kFelmeddelande = 4;
inline constexpr int kGenerella = 5;
}  // namespace sidor
