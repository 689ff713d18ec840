#include "artwork/Ball.h"

namespace korvel::artwork {
namespace {

struct BallColours {
    Colour lit;  // where the light falls
    Colour body;
    Colour shade;  // at the edge, turned away from the light
    Colour rim;
};

BallColours coloursOf(BallFinish finish) {
    switch (finish) {
    case BallFinish::Red: return {{255, 255, 120, 100}, {255, 226, 28, 22}, {255, 128, 4, 4}, {235, 92, 0, 0}};
    case BallFinish::Grey: return {{255, 206, 206, 206}, {255, 142, 142, 142}, {255, 78, 78, 78}, {235, 50, 50, 50}};
    }
    return {};
}

// Dark at the edge, the body colour over most of the ball, brightening where the light falls.
void fillBody(Canvas& canvas, const Rect& bounds, const BallColours& colours) {
    canvas.fill(ellipse(bounds), radialFade(bounds, bounds.at(0.42f, 0.36f), [colours](float t) {
                    if (t < 0.45f) return mix(colours.shade, colours.body, t / 0.45f);
                    return mix(colours.body, colours.lit, (t - 0.45f) / 0.55f);
                }));
}

// Light bounced back from below gives the ball its depth.
void drawReflection(Canvas& canvas, const Rect& bounds, const BallColours& colours) {
    const Rect glow{bounds.x + bounds.width * 0.14f, bounds.y + bounds.height * 0.52f, bounds.width * 0.72f,
                    bounds.height * 0.46f};
    canvas.fill(ellipse(glow), radialGlow(glow, glow.at(0.5f, 0.8f), colours.lit, 0.55f));
}

void drawRim(Canvas& canvas, const Rect& bounds, const BallColours& colours) {
    const float width = 1.0f / canvas.pixelsPerUnit();  // one pixel at any size keeps the edge sharp
    canvas.fill(ellipseRim(bounds, width), solid(colours.rim));
}

void drawHighlight(Canvas& canvas, const Rect& bounds) {
    const Rect gloss{bounds.x + bounds.width * 0.19f, bounds.y + bounds.height * 0.05f, bounds.width * 0.62f,
                     bounds.height * 0.44f};
    canvas.fill(ellipse(gloss), verticalGradient(gloss, {220, 255, 255, 255}, {0, 255, 255, 255}));
}

}  // namespace

void drawBall(Canvas& canvas, const Rect& bounds, BallFinish finish) {
    const BallColours colours = coloursOf(finish);
    fillBody(canvas, bounds, colours);
    drawReflection(canvas, bounds, colours);
    drawRim(canvas, bounds, colours);
    drawHighlight(canvas, bounds);
}

}  // namespace korvel::artwork
