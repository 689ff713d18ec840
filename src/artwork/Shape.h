#pragma once

#include "artwork/Geometry.h"

#include <functional>
#include <vector>

namespace korvel::artwork {

// A region of the design square: which points it covers, and a box that holds them all.
struct Shape {
    Rect bounds;
    std::function<bool(Point)> covers;
};

Shape ellipse(const Rect& bounds);
Shape rectangle(const Rect& bounds);
// Covers what an odd number of its edges surround.
Shape polygon(std::vector<Point> corners);
Shape unite(Shape one, Shape other);
Shape cut(Shape from, Shape away);
// Scaled by `scale` about the origin, then moved by `offset`.
Shape transformed(Shape shape, float scale, Point offset);
// The band `width` wide inside the edge of the ellipse that `bounds` holds.
Shape ellipseRim(const Rect& bounds, float width);
// Every point within `width` / 2 of the closed outline through `corners`: a line drawn along it
// with round joins.
Shape outlineOf(std::vector<Point> corners, float width);

// The points of a cubic Bézier curve from `start` to `end`, in short straight steps, `start`
// left out so that curves and lines join into one list.
std::vector<Point> bezierSteps(Point start, Point control1, Point control2, Point end);

}  // namespace korvel::artwork
