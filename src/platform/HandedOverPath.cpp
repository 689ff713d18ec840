#include "platform/HandedOverPath.h"

#include <algorithm>
#include <cstring>

namespace korvel::platform {

std::optional<std::u16string> handedOverPath(std::uintptr_t tag, const void* data, std::size_t bytes) {
    constexpr std::size_t unitSize = sizeof(char16_t);
    if (tag != handedOverPathTag || !data || bytes == 0 || bytes % unitSize != 0) return std::nullopt;
    if (bytes / unitSize > longestHandedOverPath) return std::nullopt;
    // Copied out unit by unit: the sender's buffer need not be aligned for char16_t.
    std::u16string path(bytes / unitSize, u'\0');
    std::memcpy(path.data(), data, bytes);
    if (std::find(path.begin(), path.end(), u'\0') != path.end()) return std::nullopt;
    return path;
}

}  // namespace korvel::platform
