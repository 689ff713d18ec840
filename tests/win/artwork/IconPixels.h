#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "support/ArgbChannels.h"

namespace korvel::win32::testing {

// An icon's colour bitmap read back as straight ARGB, top row first.
struct IconPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;

    std::uint32_t at(int x, int y) const { return argb[static_cast<size_t>(y) * width + x]; }
};

IconPixels readIconPixels(HICON icon);

using test_support::alphaOf;
using test_support::blueOf;
using test_support::greenOf;
using test_support::redOf;

}  // namespace korvel::win32::testing
