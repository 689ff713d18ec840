#pragma once

#include "platform/win32/base/UniqueHandle.h"

#include <cstdint>
#include <vector>

namespace korvel::win32 {

// An icon of `size` × `size` ARGB pixels (straight alpha, top row first) that keeps their
// alpha channel.
UniqueIcon iconFromPixels(int size, const std::vector<std::uint32_t>& pixels);

}  // namespace korvel::win32
