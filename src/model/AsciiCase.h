#pragma once

#include <string>
#include <string_view>

namespace korvel::ui {

// A to Z as a to z, every other byte as it is: Windows compares drive letters, the endings of
// file types and the names it reserves for devices so, and UTF-8 text keeps its other letters.
constexpr char asciiLower(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character + ('a' - 'A')) : character;
}

inline std::string asciiLowerCase(std::string_view text) {
    std::string lower(text);
    for (char& character : lower) character = asciiLower(character);
    return lower;
}

}  // namespace korvel::ui
