/*
 * Paints a ball in four layers, each over the one before: the shaded body, a glow near the bottom,
 * the rim and a white gloss. The layers are placed by fractions of the bounds, so the ball scales
 * with its rectangle; only the rim's width follows the sketch's pixel scale instead.
 */
#include "platform/win32/artwork/Ball.h"

#include "platform/win32/artwork/RadialFill.h"

namespace korvel::win32 {
namespace {

struct BallColours {
    Gdiplus::Color lit;    // where the light falls
    Gdiplus::Color body;
    Gdiplus::Color shade;  // at the edge, turned away from the light
    Gdiplus::Color rim;
};

BallColours coloursOf(BallFinish finish) {
    switch (finish) {
    case BallFinish::Red:
        return {Gdiplus::Color(255, 255, 120, 100), Gdiplus::Color(255, 226, 28, 22),
                Gdiplus::Color(255, 128, 4, 4), Gdiplus::Color(235, 92, 0, 0)};
    case BallFinish::Grey:
        return {Gdiplus::Color(255, 206, 206, 206), Gdiplus::Color(255, 142, 142, 142),
                Gdiplus::Color(255, 78, 78, 78), Gdiplus::Color(235, 50, 50, 50)};
    }
    // Reached only by a value outside the enum; the four colours are then GDI+'s default, opaque
    // black.
    return {};
}

Gdiplus::Color mix(const Gdiplus::Color& from, const Gdiplus::Color& to, float amount) {
    // The added 0.5 rounds where the cast would cut off: from 4 to 28 at 0.4 gives 14.1, so 14 and
    // not 13. The amount must stay within 0 to 1 for the result to fit a byte.
    const auto channel = [amount](BYTE a, BYTE b) { return static_cast<BYTE>(a + (b - a) * amount + 0.5f); };
    return Gdiplus::Color(channel(from.GetA(), to.GetA()), channel(from.GetR(), to.GetR()),
                          channel(from.GetG(), to.GetG()), channel(from.GetB(), to.GetB()));
}

Gdiplus::PointF at(const Gdiplus::RectF& bounds, float across, float down) {
    return {bounds.X + bounds.Width * across, bounds.Y + bounds.Height * down};
}

// Dark at the edge, the body colour over most of the ball, brightening where the light falls.
void fillBody(Gdiplus::Graphics& graphics, const Gdiplus::RectF& bounds, const BallColours& colours) {
    fillRadialGradient(graphics, bounds, at(bounds, 0.42f, 0.36f), [&colours](float t) {
        // Both branches give the body colour at 0.45, so no step shows there. Halfway points are
        // 0.225 towards the shade and 0.725 towards the light.
        if (t < 0.45f) return mix(colours.shade, colours.body, t / 0.45f);
        return mix(colours.body, colours.lit, (t - 0.45f) / 0.55f);
    });
}

// Light bounced back from below gives the ball its depth.
void drawReflection(Gdiplus::Graphics& graphics, const Gdiplus::RectF& bounds, const BallColours& colours) {
    // Centred across (0.14 + 0.72 + 0.14 = 1) and ending at 0.98 of the height, just inside the
    // ball's lower edge.
    const Gdiplus::RectF glow(bounds.X + bounds.Width * 0.14f, bounds.Y + bounds.Height * 0.52f,
                              bounds.Width * 0.72f, bounds.Height * 0.46f);
    fillRadialGlow(graphics, glow, at(glow, 0.5f, 0.8f), colours.lit, 0.55f);
}

void drawRim(const Sketch& sketch, const Gdiplus::RectF& bounds, const BallColours& colours) {
    const float width = 1.0f / sketch.pixelsPerUnit;  // one pixel at any size keeps the edge sharp
    Gdiplus::Pen pen(colours.rim, width);
    Gdiplus::RectF inset = bounds;
    // A pen straddles its path, so moving the path in by half the width keeps the stroke within
    // the bounds. At 2 pixels per unit the pen is 0.5 wide and the inset 0.25.
    inset.Inflate(-width / 2, -width / 2);
    sketch.graphics.DrawEllipse(&pen, inset);
}

void drawHighlight(Gdiplus::Graphics& graphics, const Gdiplus::RectF& bounds) {
    const Gdiplus::RectF gloss(bounds.X + bounds.Width * 0.19f, bounds.Y + bounds.Height * 0.05f,
                               bounds.Width * 0.62f, bounds.Height * 0.44f);
    Gdiplus::RectF fade = gloss;
    fade.Height *= 1.02f;  // keeps the brush's wrapped edge outside the ellipse
    // Both ends are white and only the alpha falls, so the gloss fades out without turning grey.
    Gdiplus::LinearGradientBrush brush(fade, Gdiplus::Color(220, 255, 255, 255),
                                       Gdiplus::Color(0, 255, 255, 255), Gdiplus::LinearGradientModeVertical);
    graphics.FillEllipse(&brush, gloss);
}

}  // namespace

void drawBall(const Sketch& sketch, const Gdiplus::RectF& bounds, BallFinish finish) {
    const BallColours colours = coloursOf(finish);
    fillBody(sketch.graphics, bounds, colours);
    drawReflection(sketch.graphics, bounds, colours);
    drawRim(sketch, bounds, colours);
    drawHighlight(sketch.graphics, bounds);
}

}  // namespace korvel::win32
