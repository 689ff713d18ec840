#pragma once

#include <cstdint>
#include <vector>

namespace korvel::artwork {

// Shrinks a square ARGB image (straight alpha) of `size` × `factor` pixels a side to `size`,
// each pixel the alpha-weighted mean of its block, so that edges keep their true colour.
std::vector<std::uint32_t> shrinkImage(const std::vector<std::uint32_t>& large, int size, int factor);

}  // namespace korvel::artwork
