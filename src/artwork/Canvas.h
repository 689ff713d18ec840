#pragma once

#include "artwork/Paint.h"
#include "artwork/Shape.h"

#include <cstdint>
#include <vector>

namespace korvel::artwork {

// A square, fully transparent picture of `pixelSize` pixels a side on which shapes are painted in
// design units. It is drawn at several samples a pixel along each side and shrunk, which
// anti-aliases every edge.
class Canvas {
public:
    explicit Canvas(int pixelSize);

    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Rounds a length or place to whole pixels, so that straight edges stay crisp at every size.
    float snap(float units) const;
    void fill(const Shape& shape, const Paint& paint);
    // ARGB, straight alpha, top row first, `pixelSize` × `pixelSize`.
    std::vector<std::uint32_t> pixels() const;

private:
    int pixelSize_;
    int oversampling_;
    float pixelsPerUnit_;
    std::vector<std::uint32_t> samples_;  // as `pixels`, `oversampling_` times finer
};

}  // namespace korvel::artwork
