#pragma once

#include "platform/win32/artwork/GdiplusHeaders.h"

#include <functional>

namespace korvel::win32 {

// Radial fades drawn as many nested ellipses shrinking from `ellipse` towards `centre`, so they
// look the same on every GDI+ (Wine draws path gradients with a falloff of its own).
// `colourAt` gives the colour from the edge (0) to the centre (1).
void fillRadialGradient(Gdiplus::Graphics& graphics, const Gdiplus::RectF& ellipse, const Gdiplus::PointF& centre,
                        const std::function<Gdiplus::Color(float)>& colourAt);

// A glow of one colour whose opacity rises smoothly from nothing at the edge to `peakAlpha`
// at the centre, laid over what is already drawn.
void fillRadialGlow(Gdiplus::Graphics& graphics, const Gdiplus::RectF& ellipse, const Gdiplus::PointF& centre,
                    const Gdiplus::Color& colour, float peakAlpha);

}  // namespace korvel::win32
