#include "platform/win32/artwork/RadialFill.h"

#include <algorithm>
#include <cmath>

namespace korvel::win32 {
namespace {

// Enough rings that neighbouring ones differ by less than the eye sees at any icon size.
constexpr int rings = 48;

Gdiplus::RectF ring(const Gdiplus::RectF& ellipse, const Gdiplus::PointF& centre, float towardsCentre) {
    const float keep = 1.0f - towardsCentre;
    return {ellipse.X + (centre.X - ellipse.X) * towardsCentre, ellipse.Y + (centre.Y - ellipse.Y) * towardsCentre,
            ellipse.Width * keep, ellipse.Height * keep};
}

}  // namespace

void fillRadialGradient(Gdiplus::Graphics& graphics, const Gdiplus::RectF& ellipse, const Gdiplus::PointF& centre,
                        const std::function<Gdiplus::Color(float)>& colourAt) {
    for (int step = 0; step < rings; ++step) {
        const float t = static_cast<float>(step) / rings;
        Gdiplus::SolidBrush brush(colourAt(t + 0.5f / rings));
        graphics.FillEllipse(&brush, ring(ellipse, centre, t));
    }
}

void fillRadialGlow(Gdiplus::Graphics& graphics, const Gdiplus::RectF& ellipse, const Gdiplus::PointF& centre,
                    const Gdiplus::Color& colour, float peakAlpha) {
    // Each ring adds just enough opacity over the rings outside it to reach the wanted total.
    float reached = 0.0f;
    for (int step = 0; step < rings; ++step) {
        const float t = static_cast<float>(step + 1) / rings;
        const float wanted = peakAlpha * t * t * (3.0f - 2.0f * t);  // smooth start and finish
        const auto added = static_cast<BYTE>(
            std::lround(std::clamp((wanted - reached) / (1.0f - reached), 0.0f, 1.0f) * 255));
        reached += added / 255.0f * (1.0f - reached);  // the rounded step, so errors do not add up
        Gdiplus::SolidBrush brush(Gdiplus::Color(added, colour.GetR(), colour.GetG(), colour.GetB()));
        graphics.FillEllipse(&brush, ring(ellipse, centre, static_cast<float>(step) / rings));
    }
}

}  // namespace korvel::win32
