#pragma once

#include "platform/win32/artwork/GdiplusHeaders.h"

#include <cmath>

namespace korvel::win32 {

// The pictures are designed on a 20 × 20 unit square, one unit a pixel at 96 DPI; the graphics
// are scaled so that the square fills the icon.
inline constexpr float designSize = 20.0f;

struct Sketch {
    Gdiplus::Graphics& graphics;
    float pixelsPerUnit;

    // Rounds a length or place to whole pixels, so that straight edges stay crisp at every size.
    float snap(float units) const { return std::round(units * pixelsPerUnit) / pixelsPerUnit; }
};

}  // namespace korvel::win32
