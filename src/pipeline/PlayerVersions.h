#pragma once

#include <array>
#include <cstdint>

namespace korvel::pipeline {

// The standalone Flash Players the program opens SWF files in; each version has its own path
// field and its own buttons on both windows, and the shortcut player list offers them in order.
inline constexpr std::array<std::int16_t, 3> playerVersions = {6, 7, 8};

constexpr bool isPlayerVersion(int version) {
    return version >= playerVersions.front() && version <= playerVersions.back();
}

}  // namespace korvel::pipeline
