#pragma once

#include <cstdint>

namespace korvel::artwork {

// The pictures are designed on a 20 × 20 unit square, one unit a pixel at 96 DPI.
inline constexpr float designSize = 20.0f;

struct Point {
    float x, y;
};

struct Rect {
    float x, y, width, height;

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    Rect inflated(float across, float down) const {
        return {x - across, y - down, width + 2 * across, height + 2 * down};
    }
    // The point at these fractions of the width and height.
    Point at(float across, float down) const { return {x + width * across, y + height * down}; }
};

inline Rect rectBetween(float left, float top, float right, float bottom) {
    return {left, top, right - left, bottom - top};
}

// How far along the line from `from` to `to` the point nearest `point` lies: 0 at `from`, 1 at
// `to`, kept within those.
float fractionAlong(Point point, Point from, Point to);

// Straight (not premultiplied) alpha, as the icons are stored.
struct Colour {
    std::uint8_t alpha, red, green, blue;
};

inline constexpr Colour white{255, 255, 255, 255};

// `amount` 0 gives `from`, 1 gives `to`.
Colour mix(const Colour& from, const Colour& to, float amount);

}  // namespace korvel::artwork
