/*
 * Arithmetic for blending colours and for projecting a point onto a line, computed from the
 * arguments alone.
 */
#include "artwork/Geometry.h"

#include <algorithm>

namespace korvel::artwork {

float fractionAlong(Point point, Point from, Point to) {
    const float alongX = to.x - from.x, alongY = to.y - from.y;
    // This is the squared length, so dividing the dot product by it gives the fraction without a
    // square root.
    const float length = alongX * alongX + alongY * alongY;
    if (length <= 0) return 0.0f;
    return std::clamp(((point.x - from.x) * alongX + (point.y - from.y) * alongY) / length, 0.0f, 1.0f);
}

Colour mix(const Colour& from, const Colour& to, float amount) {
    const auto channel = [amount](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(a + (b - a) * amount + 0.5f);
    };
    return {channel(from.alpha, to.alpha), channel(from.red, to.red), channel(from.green, to.green),
            channel(from.blue, to.blue)};
}

}  // namespace korvel::artwork
