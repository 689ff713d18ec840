#pragma once

#include "platform/win32/artwork/Sketch.h"

namespace korvel::win32 {

// A bold digit 6, 7 or 8, built from shapes of its own rather than taken from a font, so that
// it looks the same on every system; centred on `centre` and `height` units tall.
void drawDigit(const Sketch& sketch, int digit, const Gdiplus::PointF& centre, float height,
               const Gdiplus::Color& fill, const Gdiplus::Color& shadow);

}  // namespace korvel::win32
