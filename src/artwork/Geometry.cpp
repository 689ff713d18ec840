#include "artwork/Geometry.h"

namespace korvel::artwork {

Colour mix(const Colour& from, const Colour& to, float amount) {
    const auto channel = [amount](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(a + (b - a) * amount + 0.5f);
    };
    return {channel(from.alpha, to.alpha), channel(from.red, to.red), channel(from.green, to.green),
            channel(from.blue, to.blue)};
}

}  // namespace korvel::artwork
