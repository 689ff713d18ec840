#pragma once

#include "artwork/Canvas.h"

namespace korvel::artwork {

// Paints a white mark twice: first a little down and to the right in `shadow`, then in place,
// which keeps it legible where it crosses the ball's light highlight.
inline void paintWithDropShadow(Canvas& canvas, const Shape& mark, Colour shadow, Colour fill) {
    constexpr float right = 0.35f, down = 0.6f;
    canvas.fill(transformed(mark, 1.0f, {right, down}), solid(shadow));
    canvas.fill(mark, solid(fill));
}

}  // namespace korvel::artwork
