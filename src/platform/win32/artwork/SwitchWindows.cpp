/*
 * Paints the picture in three layers, each covering part of the one before: the back frame, the
 * front frame, then the arrow across both. A frame is a rectangle of border colour with a title
 * bar and a body filled over it, so the border lines are what those two leave uncovered.
 * Coordinates are in design units, and Sketch turns them into whole pixels where an edge must be
 * crisp.
 */
#include "platform/win32/artwork/SwitchWindows.h"

#include <algorithm>

namespace korvel::win32 {
namespace {

struct FrameColours {
    Gdiplus::Color border;
    Gdiplus::Color titleTop;
    Gdiplus::Color titleBottom;
    Gdiplus::Color body;
};

const FrameColours backFrame{Gdiplus::Color(255, 92, 104, 122), Gdiplus::Color(255, 178, 194, 216),
                             Gdiplus::Color(255, 138, 158, 186), Gdiplus::Color(255, 236, 238, 242)};
const FrameColours frontFrame{Gdiplus::Color(255, 28, 52, 96), Gdiplus::Color(255, 96, 150, 232),
                              Gdiplus::Color(255, 36, 92, 190), Gdiplus::Color(255, 255, 255, 255)};

// Edges on whole pixels, so that the frames stay crisp at every size.
Gdiplus::RectF snappedRect(const Sketch& sketch, float left, float top, float right, float bottom) {
    const float snappedLeft = sketch.snap(left);
    const float snappedTop = sketch.snap(top);
    return {snappedLeft, snappedTop, sketch.snap(right) - snappedLeft, sketch.snap(bottom) - snappedTop};
}

void drawFrame(const Sketch& sketch, float left, float top, float right, float bottom, const FrameColours& colours) {
    const float pixel = 1.0f / sketch.pixelsPerUnit;
    // At 16 pixels a unit is 0.8 pixels, so 0.6 units are 0.48 pixels and snap to nothing; the
    // lower bound then keeps the line one pixel thick.
    const float border = std::max(sketch.snap(0.6f), pixel);  // thin lines as the icon grows
    const Gdiplus::RectF outer = snappedRect(sketch, left, top, right, bottom);
    Gdiplus::SolidBrush borderBrush(colours.border);
    sketch.graphics.FillRectangle(&borderBrush, outer);

    const float titleBottom = outer.Y + border + sketch.snap(3.0f);
    const Gdiplus::RectF title(outer.X + border, outer.Y + border, outer.Width - 2 * border,
                               titleBottom - outer.Y - border);
    Gdiplus::RectF titleFade = title;
    titleFade.Inflate(0, pixel / 2);  // keeps the brush's wrapped edge outside the bar
    Gdiplus::LinearGradientBrush titleBrush(titleFade, colours.titleTop, colours.titleBottom,
                                            Gdiplus::LinearGradientModeVertical);
    sketch.graphics.FillRectangle(&titleBrush, title);

    // One border is left below the body and one between it and the title. At one pixel a unit the
    // back frame runs from 1 to 12, its title from 2 to 5 and its body from 6 to 11.
    const Gdiplus::RectF body(title.X, titleBottom + border, title.Width,
                              outer.GetBottom() - border - titleBottom - border);
    Gdiplus::SolidBrush bodyBrush(colours.body);
    sketch.graphics.FillRectangle(&bodyBrush, body);
}

void drawArrow(const Sketch& sketch) {
    // Drawn along the x axis from its tail at the origin, then turned to point down and right.
    const Gdiplus::PointF shape[] = {{0.0f, -1.3f}, {10.5f, -1.3f}, {10.5f, -4.0f}, {16.0f, 0.0f},
                                     {10.5f, 4.0f}, {10.5f, 1.3f}, {0.0f, 1.3f}};
    Gdiplus::GraphicsPath arrow;
    arrow.AddPolygon(shape, 7);
    Gdiplus::Matrix placement;
    // GDI+ puts each new step before the earlier ones, so the arrow is turned about its tail first
    // and moved afterwards. Its tip at (16, 0) lands near (16.1, 16.1).
    placement.Translate(4.8f, 4.8f);
    placement.Rotate(45.0f);
    arrow.Transform(&placement);

    // Two pixels wide at every size and centred on the outline. The fill drawn next covers the
    // inner half, which leaves about one pixel of white around the arrow.
    Gdiplus::Pen halo(Gdiplus::Color(255, 255, 255, 255), 2.0f / sketch.pixelsPerUnit);
    halo.SetLineJoin(Gdiplus::LineJoinRound);
    sketch.graphics.DrawPath(&halo, &arrow);
    Gdiplus::LinearGradientBrush fill(Gdiplus::PointF(3.0f, 3.0f), Gdiplus::PointF(14.0f, 14.0f),
                                      Gdiplus::Color(255, 255, 110, 60), Gdiplus::Color(255, 210, 24, 12));
    sketch.graphics.FillPath(&fill, &arrow);
}

}  // namespace

void drawSwitchWindows(const Sketch& sketch) {
    drawFrame(sketch, 1.0f, 1.0f, 14.0f, 12.0f, backFrame);
    drawFrame(sketch, 6.0f, 7.0f, 19.0f, 19.0f, frontFrame);
    drawArrow(sketch);
}

}  // namespace korvel::win32
