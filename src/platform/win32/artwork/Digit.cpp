#include "platform/win32/artwork/Digit.h"

#include "platform/win32/artwork/DropShadow.h"

#include <memory>

namespace korvel::win32 {
namespace {

// The glyphs are designed on a box 12 units tall and 8 wide, centred on the origin, with
// horizontal strokes 2 units thick and upright ones 2.4, as a bold sans serif face has them.
constexpr float glyphHeight = 12.0f;

std::unique_ptr<Gdiplus::Region> ellipseRegion(float left, float top, float right, float bottom) {
    Gdiplus::GraphicsPath outline;
    outline.AddEllipse(Gdiplus::RectF(left, top, right - left, bottom - top));
    return std::make_unique<Gdiplus::Region>(&outline);
}

std::unique_ptr<Gdiplus::Region> six() {
    auto glyph = ellipseRegion(-4.0f, -1.4f, 4.0f, 6.0f);
    glyph->Exclude(ellipseRegion(-1.6f, 0.6f, 1.6f, 4.0f).get());
    // The stem rises from the bowl's left side and curls over to the right.
    Gdiplus::GraphicsPath stem;
    stem.AddBezier(Gdiplus::PointF(-4.0f, 2.3f), Gdiplus::PointF(-4.0f, -3.1f), Gdiplus::PointF(-2.1f, -6.0f),
                   Gdiplus::PointF(0.7f, -6.0f));
    stem.AddBezier(Gdiplus::PointF(0.7f, -6.0f), Gdiplus::PointF(1.8f, -6.0f), Gdiplus::PointF(2.7f, -5.85f),
                   Gdiplus::PointF(3.4f, -5.55f));
    stem.AddLine(Gdiplus::PointF(3.4f, -5.55f), Gdiplus::PointF(3.0f, -3.65f));
    stem.AddBezier(Gdiplus::PointF(3.0f, -3.65f), Gdiplus::PointF(2.3f, -3.92f), Gdiplus::PointF(1.5f, -4.0f),
                   Gdiplus::PointF(0.75f, -4.0f));
    stem.AddBezier(Gdiplus::PointF(0.75f, -4.0f), Gdiplus::PointF(-0.8f, -4.0f), Gdiplus::PointF(-1.6f, -2.6f),
                   Gdiplus::PointF(-1.6f, -0.2f));
    stem.AddLine(Gdiplus::PointF(-1.6f, -0.2f), Gdiplus::PointF(-1.6f, 2.3f));
    stem.CloseFigure();
    glyph->Union(&stem);
    return glyph;
}

std::unique_ptr<Gdiplus::Region> seven() {
    const Gdiplus::PointF outline[] = {{-4.0f, -6.0f}, {4.0f, -6.0f},  {4.0f, -4.2f},  {-0.1f, 6.0f},
                                       {-2.85f, 6.0f}, {1.05f, -4.0f}, {-4.0f, -4.0f}};
    Gdiplus::GraphicsPath shape;
    shape.AddPolygon(outline, 7);
    return std::make_unique<Gdiplus::Region>(&shape);
}

std::unique_ptr<Gdiplus::Region> eight() {
    // Two bowls, the upper one narrower, sharing the waist stroke.
    auto glyph = ellipseRegion(-3.45f, -6.0f, 3.45f, 0.6f);
    glyph->Union(ellipseRegion(-4.0f, -1.4f, 4.0f, 6.0f).get());
    glyph->Exclude(ellipseRegion(-1.05f, -4.0f, 1.05f, -1.4f).get());
    glyph->Exclude(ellipseRegion(-1.6f, 0.6f, 1.6f, 4.0f).get());
    return glyph;
}

std::unique_ptr<Gdiplus::Region> glyphOf(int digit) {
    switch (digit) {
    case 6: return six();
    case 7: return seven();
    case 8: return eight();
    }
    return nullptr;
}

}  // namespace

void drawDigit(const Sketch& sketch, int digit, const Gdiplus::PointF& centre, float height,
               const Gdiplus::Color& fill, const Gdiplus::Color& shadow) {
    const auto glyph = glyphOf(digit);
    if (!glyph) return;
    // Whole-pixel top and bottom keep the horizontal strokes crisp.
    const float snappedHeight = sketch.snap(height);
    const float snappedTop = sketch.snap(centre.Y - height / 2);
    const float scale = snappedHeight / glyphHeight;
    Gdiplus::Matrix placement;
    placement.Translate(centre.X, snappedTop + snappedHeight / 2);
    placement.Scale(scale, scale);
    glyph->Transform(&placement);
    paintWithDropShadow(sketch, shadow, fill, [&](const Gdiplus::Color& colour) {
        Gdiplus::SolidBrush brush(colour);
        sketch.graphics.FillRegion(&brush, glyph.get());
    });
}

}  // namespace korvel::win32
