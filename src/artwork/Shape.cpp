/*
 * Builds regions as a bounding box paired with a test for a single point. The basic shapes capture
 * their measurements in the test, and the combining functions move the tests of their operands
 * into a new one, so a finished shape owns all it needs. Whoever adds a shape must keep the box
 * large enough to hold each covered point.
 */
#include "artwork/Shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvel::artwork {
namespace {

Rect boundsOf(const std::vector<Point>& corners) {
    if (corners.empty()) return {0, 0, 0, 0};
    float left = corners.front().x, top = corners.front().y, right = left, bottom = top;
    for (const Point& corner : corners) {
        left = std::min(left, corner.x);
        top = std::min(top, corner.y);
        right = std::max(right, corner.x);
        bottom = std::max(bottom, corner.y);
    }
    return rectBetween(left, top, right, bottom);
}

Rect unionOf(const Rect& one, const Rect& other) {
    return rectBetween(std::min(one.x, other.x), std::min(one.y, other.y), std::max(one.right(), other.right()),
                       std::max(one.bottom(), other.bottom()));
}

// Stays squared to spare a root; the caller compares it with a squared reach. Since the fraction
// is kept within 0 to 1, a point beyond an end is measured to that end, which is what rounds the
// joins of an outline.
float squaredDistanceToSegment(Point point, Point start, Point end) {
    const float t = fractionAlong(point, start, end);
    const float dx = point.x - (start.x + t * (end.x - start.x)), dy = point.y - (start.y + t * (end.y - start.y));
    return dx * dx + dy * dy;
}

}  // namespace

Shape ellipse(const Rect& bounds) {
    const float radiusX = bounds.width / 2, radiusY = bounds.height / 2;
    const Point centre = bounds.at(0.5f, 0.5f);
    return {bounds, [=](Point point) {
                // Squaring below would hide a negative radius. A rim wider than its ellipse's
                // radius asks for such an inner ellipse, which then covers nothing, so the rim
                // fills the whole ellipse.
                if (radiusX <= 0 || radiusY <= 0) return false;
                const float x = (point.x - centre.x) / radiusX, y = (point.y - centre.y) / radiusY;
                return x * x + y * y <= 1.0f;
            }};
}

Shape rectangle(const Rect& bounds) {
    // Left and top edges belong to the rectangle, right and bottom ones do not, so two that touch
    // never both cover a point on the shared edge.
    return {bounds, [=](Point point) {
                return point.x >= bounds.x && point.x < bounds.right() && point.y >= bounds.y &&
                       point.y < bounds.bottom();
            }};
}

Shape polygon(std::vector<Point> corners) {
    // Measured before the corners are moved into the test.
    const Rect bounds = boundsOf(corners);
    return {bounds, [corners = std::move(corners)](Point point) {
                bool inside = false;
                // Starting with the last corner as the previous one includes the closing edge.
                // With no corners that index wraps round, but the loop does not run.
                for (size_t i = 0, previous = corners.size() - 1; i < corners.size(); previous = i++) {
                    const Point& a = corners[i];
                    const Point& b = corners[previous];
                    // Counts the edges crossed by a ray going right from the point. The first
                    // condition also keeps the division from a zero height. In a square from 0 to
                    // 4, point (1, 2) crosses just the edge at x = 4 and is inside; (-1, 2)
                    // crosses two and is outside.
                    if ((a.y > point.y) != (b.y > point.y) &&
                        point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
                        inside = !inside;
                    }
                }
                return inside;
            }};
}

Shape unite(Shape one, Shape other) {
    const Rect bounds = unionOf(one.bounds, other.bounds);
    return {bounds, [one = std::move(one.covers), other = std::move(other.covers)](Point point) {
                return one(point) || other(point);
            }};
}

Shape cut(Shape from, Shape away) {
    // The box stays that of the first shape: still valid after the cut, though perhaps larger than
    // needed.
    return {from.bounds, [from = std::move(from.covers), away = std::move(away.covers)](Point point) {
                return from(point) && !away(point);
            }};
}

Shape transformed(Shape shape, float scale, Point offset) {
    const Rect& inner = shape.bounds;
    const Rect bounds{inner.x * scale + offset.x, inner.y * scale + offset.y, inner.width * scale,
                      inner.height * scale};
    return {bounds, [covers = std::move(shape.covers), scale, offset](Point point) {
                // The point is taken back to the original shape rather than the shape moved: with
                // scale 2 and offset 1, x = 7 is tested as 3. The scale must be above zero for
                // this division and for the box.
                return covers({(point.x - offset.x) / scale, (point.y - offset.y) / scale});
            }};
}

Shape ellipseRim(const Rect& bounds, float width) {
    return cut(ellipse(bounds), ellipse(bounds.inflated(-width, -width)));
}

Shape outlineOf(std::vector<Point> corners, float width) {
    const float reach = width / 2;
    const Rect bounds = boundsOf(corners).inflated(reach, reach);
    return {bounds, [corners = std::move(corners), reach](Point point) {
                for (size_t i = 0, previous = corners.size() - 1; i < corners.size(); previous = i++) {
                    if (squaredDistanceToSegment(point, corners[previous], corners[i]) <= reach * reach) return true;
                }
                return false;
            }};
}

std::vector<Point> bezierSteps(Point start, Point control1, Point control2, Point end) {
    constexpr int steps = 16;  // finer than a sample at the largest icon
    std::vector<Point> points;
    points.reserve(steps);
    // Starting at 1 leaves out the start; at step 16, t is 1 and the other three weights are 0, so
    // the last point is exactly the end.
    for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / steps, u = 1 - t;
        const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        points.push_back({a * start.x + b * control1.x + c * control2.x + d * end.x,
                          a * start.y + b * control1.y + c * control2.y + d * end.y});
    }
    return points;
}

}  // namespace korvel::artwork
