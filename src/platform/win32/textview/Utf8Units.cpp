/*
 * Decodes UTF-8 one character at a time and finds character boundaries, taking the length from the
 * lead byte without checking the bytes after it.
 */
#include "platform/win32/textview/Utf8Units.h"

namespace korvel::win32 {
namespace {

bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

Utf16Units multiByteUnitsAt(std::string_view text, size_t position) {
    const auto lead = static_cast<unsigned char>(text[position]);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A stray continuation byte or a character cut off by the text's end becomes one unit of one
    // byte, so callers' loops still advance.
    if (length == 1 || position + length > text.size()) return {{static_cast<wchar_t>(lead), 0}, 1, 1};
    // The mask keeps the lead's payload: for E2 82 AC it is 0x0F, and 2, 02 and 2C join to 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (size_t index = 1; index < length; ++index) {
        code = code << 6 | (static_cast<unsigned char>(text[position + index]) & 0x3F);
    }
    if (code < 0x10000) return {{static_cast<wchar_t>(code), 0}, 1, length};
    // For 0x1F600 this leaves 0xF600, which splits into D83D and DE00.
    code -= 0x10000;
    return {{static_cast<wchar_t>(0xD800 + (code >> 10)), static_cast<wchar_t>(0xDC00 + (code & 0x3FF))}, 2, length};
}

size_t wholeCharactersEnd(std::string_view text) {
    for (size_t back = 1; back <= 4 && back <= text.size(); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if (continuesCharacter(text[text.size() - back])) continue;  // look further back
        const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        // A text ending in E2 82 needs three bytes but has two, so the end moves back by 2.
        return length > back ? text.size() - back : text.size();
    }
    return text.size();
}

size_t previousCharacterStart(std::string_view text, size_t position) {
    if (position == 0) return 0;
    --position;
    while (position > 0 && continuesCharacter(text[position])) --position;
    return position;
}

size_t bytePositionOfUtf16(std::string_view text, size_t utf16Position) {
    size_t position = 0;
    // A position inside a surrogate pair comes out after the whole character.
    for (size_t units = 0; position < text.size() && units < utf16Position;) {
        const Utf16Units character = utf16UnitsAt(text, position);
        units += character.count;
        position += character.bytes;
    }
    return position;
}

}  // namespace korvel::win32
