/*
 * Paints the picture from back to front: the back frame, the front frame over it, then the arrow
 * over both. Frame edges are snapped to the pixel grid, while the slanting arrow keeps its design
 * coordinates. A change in the order of the calls changes what hides what.
 */
#include "artwork/SwitchWindows.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvel::artwork {
namespace {

struct FrameColours {
    Colour border;
    Colour titleTop;
    Colour titleBottom;
    Colour body;
};

const FrameColours backFrame{{255, 92, 104, 122}, {255, 178, 194, 216}, {255, 138, 158, 186}, {255, 236, 238, 242}};
const FrameColours frontFrame{{255, 28, 52, 96}, {255, 96, 150, 232}, {255, 36, 92, 190}, {255, 255, 255, 255}};

// Edges on whole pixels, so that the frames stay crisp at every size.
Rect snappedRect(const Canvas& canvas, float left, float top, float right, float bottom) {
    return rectBetween(canvas.snap(left), canvas.snap(top), canvas.snap(right), canvas.snap(bottom));
}

// The whole outer rectangle is filled with the border colour first; the title and body painted on
// it leave that colour showing as the outline and as the line between them.
void drawFrame(Canvas& canvas, float left, float top, float right, float bottom, const FrameColours& colours) {
    const float pixel = 1.0f / canvas.pixelsPerUnit();
    // One pixel, measured in design units, is the least width, so the border cannot vanish in a
    // small icon.
    const float border = std::max(canvas.snap(0.6f), pixel);  // thin lines as the icon grows
    const Rect outer = snappedRect(canvas, left, top, right, bottom);
    canvas.fill(rectangle(outer), solid(colours.border));

    const float titleBottom = outer.y + border + canvas.snap(3.0f);
    const Rect title{outer.x + border, outer.y + border, outer.width - 2 * border, titleBottom - outer.y - border};
    canvas.fill(rectangle(title), verticalGradient(title, colours.titleTop, colours.titleBottom));

    // One border is left above the body and one below it, hence the two subtractions from the
    // height.
    const Rect body{title.x, titleBottom + border, title.width, outer.bottom() - border - titleBottom - border};
    canvas.fill(rectangle(body), solid(colours.body));
}

void drawArrow(Canvas& canvas) {
    // Drawn along the x axis from its tail at the origin, then turned to point down and right.
    const Point shape[] = {{0.0f, -1.3f}, {10.5f, -1.3f}, {10.5f, -4.0f}, {16.0f, 0.0f},
                           {10.5f, 4.0f}, {10.5f, 1.3f},  {0.0f, 1.3f}};
    // An eighth of a turn; with y growing downwards this leads from the tail at (4.8, 4.8) to the
    // tip at 4.8 + 16 × 0.707, about (16.1, 16.1).
    const float turn = std::numbers::pi_v<float> / 4, cosine = std::cos(turn), sine = std::sin(turn);
    std::vector<Point> arrow;
    for (const Point& corner : shape) {
        arrow.push_back({4.8f + corner.x * cosine - corner.y * sine, 4.8f + corner.x * sine + corner.y * cosine});
    }
    // The line is two pixels wide and centred on the edge, so once the arrow is filled over its
    // inner half, about one white pixel remains outside. It must come first, as the next call
    // moves the corners away.
    canvas.fill(outlineOf(arrow, 2.0f / canvas.pixelsPerUnit()), solid(white));
    canvas.fill(polygon(std::move(arrow)),
                linearGradient({3.0f, 3.0f}, {14.0f, 14.0f}, {255, 255, 110, 60}, {255, 210, 24, 12}));
}

}  // namespace

void drawSwitchWindows(Canvas& canvas) {
    drawFrame(canvas, 1.0f, 1.0f, 14.0f, 12.0f, backFrame);
    drawFrame(canvas, 6.0f, 7.0f, 19.0f, 19.0f, frontFrame);
    drawArrow(canvas);
}

}  // namespace korvel::artwork
