#pragma once

#include "platform/win32/artwork/Sketch.h"

namespace korvel::win32 {

// Paints a white mark twice: first a little down and to the right in `shadow`, then in place,
// which keeps it legible where it crosses the ball's light highlight.
template <typename Paint>
void paintWithDropShadow(const Sketch& sketch, const Gdiplus::Color& shadow, const Gdiplus::Color& fill,
                         Paint paint) {
    constexpr float right = 0.35f, down = 0.6f;
    sketch.graphics.TranslateTransform(right, down);
    paint(shadow);
    sketch.graphics.TranslateTransform(-right, -down);
    paint(fill);
}

}  // namespace korvel::win32
