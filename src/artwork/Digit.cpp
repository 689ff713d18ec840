#include "artwork/Digit.h"

#include "artwork/DropShadow.h"

#include <optional>

namespace korvel::artwork {
namespace {

// The glyphs are designed on a box 12 units tall and 8 wide, centred on the origin, with
// horizontal strokes 2 units thick and upright ones 2.4, as a bold sans serif face has them.
constexpr float glyphHeight = 12.0f;

Shape ellipseBetween(float left, float top, float right, float bottom) {
    return ellipse(rectBetween(left, top, right, bottom));
}

void append(std::vector<Point>& outline, const std::vector<Point>& steps) {
    outline.insert(outline.end(), steps.begin(), steps.end());
}

Shape six() {
    Shape bowl = cut(ellipseBetween(-4.0f, -1.4f, 4.0f, 6.0f), ellipseBetween(-1.6f, 0.6f, 1.6f, 4.0f));
    // The stem rises from the bowl's left side and curls over to the right.
    std::vector<Point> stem{{-4.0f, 2.3f}};
    append(stem, bezierSteps({-4.0f, 2.3f}, {-4.0f, -3.1f}, {-2.1f, -6.0f}, {0.7f, -6.0f}));
    append(stem, bezierSteps({0.7f, -6.0f}, {1.8f, -6.0f}, {2.7f, -5.85f}, {3.4f, -5.55f}));
    stem.push_back({3.0f, -3.65f});
    append(stem, bezierSteps({3.0f, -3.65f}, {2.3f, -3.92f}, {1.5f, -4.0f}, {0.75f, -4.0f}));
    append(stem, bezierSteps({0.75f, -4.0f}, {-0.8f, -4.0f}, {-1.6f, -2.6f}, {-1.6f, -0.2f}));
    stem.push_back({-1.6f, 2.3f});
    return unite(std::move(bowl), polygon(std::move(stem)));
}

Shape seven() {
    return polygon({{-4.0f, -6.0f}, {4.0f, -6.0f}, {4.0f, -4.2f}, {-0.1f, 6.0f}, {-2.85f, 6.0f}, {1.05f, -4.0f},
                    {-4.0f, -4.0f}});
}

Shape eight() {
    // Two bowls, the upper one narrower, sharing the waist stroke.
    Shape bowls = unite(ellipseBetween(-3.45f, -6.0f, 3.45f, 0.6f), ellipseBetween(-4.0f, -1.4f, 4.0f, 6.0f));
    return cut(cut(std::move(bowls), ellipseBetween(-1.05f, -4.0f, 1.05f, -1.4f)),
               ellipseBetween(-1.6f, 0.6f, 1.6f, 4.0f));
}

std::optional<Shape> glyphOf(int digit) {
    switch (digit) {
    case 6: return six();
    case 7: return seven();
    case 8: return eight();
    }
    return std::nullopt;
}

}  // namespace

void drawDigit(Canvas& canvas, int digit, Point centre, float height, Colour fill, Colour shadow) {
    const auto glyph = glyphOf(digit);
    if (!glyph) return;
    // Whole-pixel top and bottom keep the horizontal strokes crisp.
    const float snappedHeight = canvas.snap(height);
    const float snappedTop = canvas.snap(centre.y - height / 2);
    const Shape placed = transformed(*glyph, snappedHeight / glyphHeight, {centre.x, snappedTop + snappedHeight / 2});
    paintWithDropShadow(canvas, placed, shadow, fill);
}

}  // namespace korvel::artwork
