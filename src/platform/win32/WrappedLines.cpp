#include "platform/win32/WrappedLines.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/LineBreaks.h"
#include "platform/win32/CharacterWidths.h"
#include "platform/win32/Utf8Units.h"

namespace korvel::win32 {
namespace {

// The advances of the printable ASCII characters but the blank, by byte, and -1 for every other
// byte. Most output is such characters: a table of its own, on the stack, makes each a plain
// lookup, which storing a line start does not make the compiler fetch again.
using AsciiAdvances = std::array<std::int16_t, 0x80>;

AsciiAdvances printableAsciiAdvances(CharacterWidths& widths) {
    AsciiAdvances advances;
    for (size_t byte = 0; byte < advances.size(); ++byte) {
        const bool printable = byte > ' ' && byte < 0x7F;
        advances[byte] = static_cast<std::int16_t>(printable ? widths.advance(static_cast<wchar_t>(byte), 0) : -1);
    }
    return advances;
}

}  // namespace

void WrappedLines::extend(std::string_view text, CharacterWidths& widths, int width) {
    if (ui::insideLineBreak(text, starts_.back())) {
        ++starts_.back();
        end_ = {starts_.back(), 0, starts_.back(), 0};
    }
    const AsciiAdvances ascii = printableAsciiAdvances(widths);
    size_t lineStart = starts_.back();
    size_t position = end_.position;
    int x = end_.x;
    size_t wordStart = end_.wordStart;  // after the line's last blank; the line start when it has none
    int wordX = end_.wordX;
    const auto startLine = [&](size_t start) {
        starts_.push_back(start);
        lineStart = wordStart = start;
        x = wordX = 0;
    };
    while (position < text.size()) {
        const auto byte = static_cast<unsigned char>(text[position]);
        int advance = byte < 0x80 ? ascii[byte] : -1;
        size_t bytes = 1;
        if (advance < 0) {
            if (const size_t breakLength = byte == '\r' || byte == '\n' ? ui::lineBreakLength(text, position) : 0) {
                position += breakLength;
                startLine(position);
                continue;
            }
            const Utf16Units units = utf16UnitsAt(text, position);
            advance = widths.advance(units, x);
            bytes = units.bytes;
            if (byte == ' ' || byte == '\t') {
                // Blanks may hang over the edge; the word after them goes to the next line.
                x += advance;
                position += bytes;
                wordStart = position;
                wordX = x;
                continue;
            }
        }
        if (advance > 0 && x + advance > width && position > lineStart) {
            // The word so far moves to the new line whole, its width known: it holds no blank and
            // no tab, and it fitted in a line. This character is then measured again there.
            const int wordWidth = wordStart > lineStart ? x - wordX : 0;
            startLine(wordStart > lineStart ? wordStart : position);
            x = wordWidth;
            continue;
        }
        x += advance;
        position += bytes;
    }
    end_ = {position, x, wordStart, wordX};
}

size_t WrappedLines::lineOf(size_t position) const {
    return static_cast<size_t>(std::upper_bound(starts_.begin(), starts_.end(), position) - starts_.begin()) - 1;
}

}  // namespace korvel::win32
