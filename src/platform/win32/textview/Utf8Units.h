#pragma once

#include <cstddef>
#include <string_view>

namespace korvel::win32 {

// The output view keeps its text as the model's UTF-8 and counts positions in its bytes; these
// give each character's UTF-16 units, which the font measures and draws, and map the positions
// of edit-control messages, which count UTF-16 units.
struct Utf16Units {
    wchar_t units[2];
    size_t count;   // 1, or 2 for a surrogate pair
    size_t bytes;   // the character's length in UTF-8
};

Utf16Units multiByteUnitsAt(std::string_view text, size_t position);
// The character that starts at `position` (which must be inside `text`); inline for ASCII, which
// most output is and which every laid-out byte passes through.
inline Utf16Units utf16UnitsAt(std::string_view text, size_t position) {
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80) return {{static_cast<wchar_t>(lead), 0}, 1, 1};
    return multiByteUnitsAt(text, position);
}
// The end of the last whole character of `text`: a character whose bytes have not all arrived
// waits for the rest.
size_t wholeCharactersEnd(std::string_view text);
// The start of the character before `position`.
size_t previousCharacterStart(std::string_view text, size_t position);
// The byte position of a UTF-16 position, at most the text's end.
size_t bytePositionOfUtf16(std::string_view text, size_t utf16Position);

}  // namespace korvel::win32
