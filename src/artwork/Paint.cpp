#include "artwork/Paint.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvel::artwork {
namespace {

// How far `point` lies from the ellipse's edge towards `centre`: 0 on the edge, 1 at the centre,
// measured along the straight line from the centre through the point.
float depthTowardsCentre(const Rect& bounds, Point centre, Point point) {
    const Point middle = bounds.at(0.5f, 0.5f);
    const float radiusX = bounds.width / 2, radiusY = bounds.height / 2;
    // The edge point is centre + (point - centre) * m, with m the positive root of a quadratic.
    const float fromMiddleX = (centre.x - middle.x) / radiusX, fromMiddleY = (centre.y - middle.y) / radiusY;
    const float towardsX = (point.x - centre.x) / radiusX, towardsY = (point.y - centre.y) / radiusY;
    const float a = towardsX * towardsX + towardsY * towardsY;
    if (a == 0) return 1.0f;
    const float b = 2 * (fromMiddleX * towardsX + fromMiddleY * towardsY);
    const float c = fromMiddleX * fromMiddleX + fromMiddleY * fromMiddleY - 1;
    const float m = (-b + std::sqrt(std::max(b * b - 4 * a * c, 0.0f))) / (2 * a);
    return m > 0 ? std::clamp(1 - 1 / m, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

Paint solid(Colour colour) {
    return [colour](Point) { return colour; };
}

Paint linearGradient(Point from, Point to, Colour fromColour, Colour toColour) {
    return [=](Point point) { return mix(fromColour, toColour, fractionAlong(point, from, to)); };
}

Paint verticalGradient(const Rect& bounds, Colour top, Colour bottom) {
    return linearGradient({bounds.x, bounds.y}, {bounds.x, bounds.bottom()}, top, bottom);
}

Paint radialFade(const Rect& bounds, Point centre, std::function<Colour(float)> colourAt) {
    return [bounds, centre, colourAt = std::move(colourAt)](Point point) {
        return colourAt(depthTowardsCentre(bounds, centre, point));
    };
}

Paint radialGlow(const Rect& bounds, Point centre, Colour colour, float peakAlpha) {
    return [=](Point point) {
        const float t = depthTowardsCentre(bounds, centre, point);
        const float opacity = peakAlpha * t * t * (3 - 2 * t);  // smooth start and finish
        return Colour{static_cast<std::uint8_t>(opacity * 255 + 0.5f), colour.red, colour.green, colour.blue};
    };
}

}  // namespace korvel::artwork
