// Colours as 0xRRGGBB, plus the two system colours the windows use by name.
#pragma once

#include <cstdint>

namespace plat {

using Color = std::uint32_t;

namespace colors {
// System colours are resolved by the renderer; they never equal a plain RGB value.
inline constexpr Color kWindow = 0xFF000005;
inline constexpr Color kButtonFace = 0xFF00000F;
inline constexpr Color kWindowText = 0xFF000008;

inline constexpr Color kRed = 0xFF0000;
inline constexpr Color kYellow = 0xFFFF00;
inline constexpr Color kAqua = 0x00FFFF;
inline constexpr Color kLime = 0x00FF00;
inline constexpr Color kGreen = 0x008000;
inline constexpr Color kMaroon = 0x800000;
inline constexpr Color kNavy = 0x000080;
inline constexpr Color kBlue = 0x0000FF;
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
}  // namespace colors

inline bool IsSystemColor(Color c) { return (c & 0xFF000000u) != 0; }

}  // namespace plat
