#pragma once
// Colours in the encoding the windows use: red in the low byte, green in the
// next, blue in the third. A value with the top bit set names a system colour
// by its index in the low byte (0x8000000F is the button face).
#include <cstdint>
#include <iterator>

namespace platform {

using Color = std::int32_t;

constexpr Color Rgb(int red, int green, int blue) {
  return static_cast<Color>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

constexpr bool IsSystemColor(Color c) { return c < 0; }

constexpr Color SystemColor(int index) {
  return static_cast<Color>(0x80000000u | static_cast<std::uint32_t>(index & 0xFF));
}

// The system colours of the platform's standard scheme, by index.
inline constexpr Color kStandardScheme[] = {
    Rgb(192, 192, 192),  // 0 scroll bar
    Rgb(0, 128, 128),    // 1 desktop
    Rgb(0, 0, 128),      // 2 active title bar
    Rgb(128, 128, 128),  // 3 inactive title bar
    Rgb(192, 192, 192),  // 4 menu bar
    Rgb(255, 255, 255),  // 5 window background
    Rgb(0, 0, 0),        // 6 window frame
    Rgb(0, 0, 0),        // 7 menu text
    Rgb(0, 0, 0),        // 8 window text
    Rgb(255, 255, 255),  // 9 active title bar text
    Rgb(192, 192, 192),  // 10 active border
    Rgb(192, 192, 192),  // 11 inactive border
    Rgb(128, 128, 128),  // 12 application workspace
    Rgb(0, 0, 128),      // 13 highlight
    Rgb(255, 255, 255),  // 14 highlighted text
    Rgb(192, 192, 192),  // 15 button face
    Rgb(128, 128, 128),  // 16 button shadow
    Rgb(128, 128, 128),  // 17 grey text
    Rgb(0, 0, 0),        // 18 button text
    Rgb(192, 192, 192),  // 19 inactive title bar text
    Rgb(255, 255, 255),  // 20 button highlight
    Rgb(0, 0, 0),        // 21 3-D dark shadow
    Rgb(192, 192, 192),  // 22 3-D light
    Rgb(0, 0, 0),        // 23 tool tip text
    Rgb(255, 255, 225),  // 24 tool tip
};

// The colour a system colour stands for; an unknown index gives the button face.
constexpr Color SystemColorValue(Color c) {
  const auto index = static_cast<std::uint32_t>(c) & 0xFF;
  return index < std::size(kStandardScheme) ? kStandardScheme[index] : kStandardScheme[15];
}

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kButtonFace = SystemColor(15);
inline constexpr Color kButtonText = SystemColor(18);
inline constexpr Color kWindowBackground = SystemColor(5);
inline constexpr Color kWindowText = SystemColor(8);

}  // namespace platform
