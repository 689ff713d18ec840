#pragma once

#include <cstddef>
#include <string_view>

namespace korvel::pipeline {

// The length of a UTF-8 text in characters, as the user counts them: continuation bytes do not
// count.
constexpr std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

}  // namespace korvel::pipeline
