#pragma once

#include "artwork/Geometry.h"

#include <functional>

namespace korvel::artwork {

// The colour laid on at each point of a shape.
using Paint = std::function<Colour(Point)>;

Paint solid(Colour colour);
// `fromColour` at `from`, `toColour` at `to`, blended between and kept beyond them.
Paint linearGradient(Point from, Point to, Colour fromColour, Colour toColour);
// From `top` at the top edge of `bounds` to `bottom` at its bottom edge.
Paint verticalGradient(const Rect& bounds, Colour top, Colour bottom);
// A fade inside the ellipse that `bounds` holds, from `colourAt(0)` at its edge to
// `colourAt(1)` at `centre`, along straight lines from the centre.
Paint radialFade(const Rect& bounds, Point centre, std::function<Colour(float)> colourAt);
// One colour whose opacity rises smoothly from nothing at the ellipse's edge to `peakAlpha`
// (0 to 1) at `centre`.
Paint radialGlow(const Rect& bounds, Point centre, Colour colour, float peakAlpha);

}  // namespace korvel::artwork
