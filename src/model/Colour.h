#pragma once

#include <cstdint>

namespace korvel::ui {

// A colour as the windows store it: 0x00BBGGRR, or with the top bit set a reference to the
// platform's system colour of that index (0x8000000C: the application-workspace colour).
using Colour = std::uint32_t;

inline constexpr Colour systemColourFlag = 0x80000000u;
constexpr bool isSystemColour(Colour colour) { return (colour & systemColourFlag) != 0; }
constexpr int systemColourIndex(Colour colour) { return static_cast<int>(colour & 0xFFu); }

inline constexpr Colour black = 0x000000;
inline constexpr Colour white = 0xFFFFFF;
inline constexpr Colour systemWindowText = 0x80000008u;
inline constexpr Colour systemAppWorkspace = 0x8000000Cu;
inline constexpr Colour systemHighlight = 0x8000000Du;
inline constexpr Colour systemHighlightText = 0x8000000Eu;
inline constexpr Colour systemButtonFace = 0x8000000Fu;
inline constexpr Colour systemWindow = 0x80000005u;

}  // namespace korvel::ui
