#pragma once

#include <cstdint>
#include <string_view>

namespace talvo {

// Colour numbers as the program writes them, &H00BBGGRR& (red in the low byte).
using ColorNumber = std::uint32_t;

inline constexpr ColorNumber kSystemWindowText = 0x80000008;  // the system's window text
inline constexpr ColorNumber kBlack = 0x00000000;
inline constexpr ColorNumber kRed = 0x000000FF;
inline constexpr ColorNumber kYellow = 0x0000FFFF;
inline constexpr ColorNumber kLightCyan = 0x00FFFFC0;    // RGB(192, 255, 255): a square face down
inline constexpr ColorNumber kMatchedGrey = 0x00AFAFAF;  // RGB(175, 175, 175): a square out of play
inline constexpr ColorNumber kWindowBackground = 0x00C8D0D4;  // RGB(212, 208, 200)
inline constexpr ColorNumber kHeaderText = 0x00303030;
inline constexpr ColorNumber kPromptText = 0x007C636D;
inline constexpr ColorNumber kPlayer1Color = 0x00734024;  // RGB(36, 64, 115), dark blue
inline constexpr ColorNumber kPlayer2Color = 0x00374BBC;  // RGB(188, 75, 55), brick red
inline constexpr ColorNumber kPurple = 0x00800080;

constexpr ColorNumber Rgb(int red, int green, int blue) {
    return static_cast<ColorNumber>(red) | (static_cast<ColorNumber>(green) << 8) |
           (static_cast<ColorNumber>(blue) << 16);
}

// A colour kept as the decimal text of its number ("7553060"); anything that is
// not a 24-bit colour number gives black.
ColorNumber ColorNumberFromText(std::string_view decimalText);

}  // namespace talvo
