#pragma once
// Colours in the encoding the windows use: red in the low byte, green in the
// next, blue in the third. A value with the top bit set names a system colour
// by its index in the low byte (0x8000000F is the button face).
#include <cstdint>

namespace platform {

using Color = std::int32_t;

constexpr Color Rgb(int red, int green, int blue) {
  return static_cast<Color>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

constexpr bool IsSystemColor(Color c) { return c < 0; }

constexpr Color SystemColor(int index) {
  return static_cast<Color>(0x80000000u | static_cast<std::uint32_t>(index & 0xFF));
}

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kButtonFace = SystemColor(15);
inline constexpr Color kButtonText = SystemColor(18);
inline constexpr Color kWindowBackground = SystemColor(5);
inline constexpr Color kWindowText = SystemColor(8);

}  // namespace platform
