/*
 * Shrinks an oversampled image by summing each block of samples and writing one pixel for it.
 * Colour sums are weighted by alpha and divided by the alpha sum, while alpha itself is averaged
 * over the whole block.
 */
#include "artwork/Oversampling.h"

#include <cstddef>

namespace korvel::artwork {

std::vector<std::uint32_t> shrinkImage(const std::vector<std::uint32_t>& large, int size, int factor) {
    const int largeSize = size * factor;
    const std::uint64_t samples = static_cast<std::uint64_t>(factor) * factor;
    std::vector<std::uint32_t> small(static_cast<std::size_t>(size) * size, 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::uint64_t alpha = 0, red = 0, green = 0, blue = 0;
            for (int row = y * factor; row < (y + 1) * factor; ++row) {
                for (int column = x * factor; column < (x + 1) * factor; ++column) {
                    const std::uint32_t pixel = large[static_cast<std::size_t>(row) * largeSize + column];
                    const std::uint64_t weight = pixel >> 24;
                    alpha += weight;
                    red += weight * ((pixel >> 16) & 0xFF);
                    green += weight * ((pixel >> 8) & 0xFF);
                    blue += weight * (pixel & 0xFF);
                }
            }
            // A wholly transparent block keeps the zero it was filled with, and the divisions
            // below never meet a zero sum.
            if (alpha == 0) continue;
            const auto channel = [alpha](std::uint64_t sum) {
                return static_cast<std::uint32_t>((sum + alpha / 2) / alpha);
            };
            // With factor 2, two opaque samples of red 255 and two clear ones give alpha (510 + 2)
            // / 4 = 128, yet red stays 255.
            const auto meanAlpha = static_cast<std::uint32_t>((alpha + samples / 2) / samples);
            small[static_cast<std::size_t>(y) * size + x] =
                meanAlpha << 24 | channel(red) << 16 | channel(green) << 8 | channel(blue);
        }
    }
    return small;
}

}  // namespace korvel::artwork
