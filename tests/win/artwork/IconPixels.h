#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace korvel::win32::testing {

// An icon's colour bitmap read back as straight ARGB, top row first.
struct IconPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;

    std::uint32_t at(int x, int y) const { return argb[static_cast<size_t>(y) * width + x]; }
};

IconPixels readIconPixels(HICON icon);

inline int alphaOf(std::uint32_t pixel) { return pixel >> 24; }
inline int redOf(std::uint32_t pixel) { return (pixel >> 16) & 0xFF; }
inline int greenOf(std::uint32_t pixel) { return (pixel >> 8) & 0xFF; }
inline int blueOf(std::uint32_t pixel) { return pixel & 0xFF; }

}  // namespace korvel::win32::testing
