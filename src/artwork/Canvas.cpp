#include "artwork/Canvas.h"

#include "artwork/Oversampling.h"

#include <algorithm>
#include <cmath>

namespace korvel::artwork {
namespace {

// Up to eight by eight samples a pixel; fewer for large icons, whose samples stay within 320 a
// side: the cost grows with their number, and a large icon needs fewer to look smooth.
int oversamplingFor(int pixelSize) { return std::clamp(320 / std::max(pixelSize, 1), 1, 8); }

// `source` laid over `below`, both with straight alpha.
std::uint32_t laidOver(const Colour& source, std::uint32_t below) {
    const std::uint32_t top = source.alpha;
    const std::uint32_t colour = static_cast<std::uint32_t>(source.red) << 16 | source.green << 8 | source.blue;
    if (top == 255) return 0xFF000000u | colour;
    // What shows of the colour below, out of 255 × 255.
    const std::uint32_t under = (below >> 24) * (255 - top);
    const std::uint32_t alpha = top * 255 + under;
    if (alpha == 0) return 0;
    const auto channel = [&](int shift) {
        const std::uint32_t mixed = (((colour >> shift) & 0xFF) * top * 255 + ((below >> shift) & 0xFF) * under +
                                     alpha / 2) / alpha;
        return mixed << shift;
    };
    return (alpha + 127) / 255 << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

Canvas::Canvas(int pixelSize)
    : pixelSize_(std::max(pixelSize, 0)),
      oversampling_(oversamplingFor(pixelSize)),
      pixelsPerUnit_(pixelSize_ / designSize),
      samples_(static_cast<size_t>(pixelSize_ * oversampling_) * (pixelSize_ * oversampling_), 0) {}

float Canvas::snap(float units) const { return std::round(units * pixelsPerUnit_) / pixelsPerUnit_; }

void Canvas::fill(const Shape& shape, const Paint& paint) {
    const int side = pixelSize_ * oversampling_;
    const float samplesPerUnit = pixelsPerUnit_ * oversampling_;
    const auto first = [&](float units) {
        return std::clamp(static_cast<int>(std::floor(units * samplesPerUnit)), 0, side);
    };
    const auto last = [&](float units) {
        return std::clamp(static_cast<int>(std::ceil(units * samplesPerUnit)), 0, side);
    };
    const Rect& bounds = shape.bounds;
    for (int row = first(bounds.y), bottom = last(bounds.bottom()); row < bottom; ++row) {
        for (int column = first(bounds.x), right = last(bounds.right()); column < right; ++column) {
            // Each sample stands for the middle of its square.
            const Point point{(column + 0.5f) / samplesPerUnit, (row + 0.5f) / samplesPerUnit};
            if (!shape.covers(point)) continue;
            std::uint32_t& sample = samples_[static_cast<size_t>(row) * side + column];
            sample = laidOver(paint(point), sample);
        }
    }
}

std::vector<std::uint32_t> Canvas::pixels() const { return shrinkImage(samples_, pixelSize_, oversampling_); }

}  // namespace korvel::artwork
