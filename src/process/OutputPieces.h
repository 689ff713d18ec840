#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace korvel::process {

// The longest piece of output handed on at once.
inline constexpr std::size_t outputPieceBytes = 256;

// Hands `utf8` on in consecutive pieces of at most `mostBytes` bytes (at least 4), none of them
// splitting a character; nothing for an empty text.
void forEachPiece(std::string_view utf8, std::size_t mostBytes, const std::function<void(std::string_view)>& handOn);

}  // namespace korvel::process
