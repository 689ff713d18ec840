#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace korvel::platform {

// A second start started with a file hands its path to the running instance in a copy-data
// message with this tag, the path in UTF-16 without a terminating NUL.
inline constexpr std::uintptr_t handedOverPathTag = 0x4B6F7276;  // "Korv"
// The longest path the system takes, in UTF-16 units.
inline constexpr std::size_t longestHandedOverPath = 32767;

// The path that a copy-data message carries when it is one of this program's: its tag, one to
// the longest number of whole UTF-16 units, none of them NUL. Anything else is not ours.
std::optional<std::u16string> handedOverPath(std::uintptr_t tag, const void* data, std::size_t bytes);

}  // namespace korvel::platform
