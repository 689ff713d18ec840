#include "platform/win32/WrappedLines.h"

#include <algorithm>

#include "model/LineBreaks.h"
#include "platform/win32/CharacterWidths.h"
#include "platform/win32/Utf8Units.h"

namespace korvel::win32 {

void WrappedLines::extend(std::string_view text, CharacterWidths& widths, int width) {
    if (ui::insideLineBreak(text, starts_.back())) ++starts_.back();
    size_t lineStart = starts_.back();
    size_t wordStart = lineStart;  // after the line's last blank; the line start when it has none
    int x = 0;
    const auto startLine = [&](size_t position) {
        starts_.push_back(position);
        lineStart = wordStart = position;
        x = 0;
    };
    for (size_t position = lineStart; position < text.size();) {
        if (const size_t breakLength = ui::lineBreakLength(text, position)) {
            startLine(position + breakLength);
            position = lineStart;
            continue;
        }
        const char character = text[position];
        const Utf16Units units = utf16UnitsAt(text, position);
        const int advance = widths.advance(units, x);
        if (character == ' ' || character == '\t') {
            // Blanks may hang over the edge; the word after them goes to the next line.
            wordStart = position + 1;
        } else if (advance > 0 && x + advance > width && position > lineStart) {
            startLine(wordStart > lineStart ? wordStart : position);
            position = lineStart;
            continue;
        }
        x += advance;
        position += units.bytes;
    }
}

size_t WrappedLines::lineOf(size_t position) const {
    return static_cast<size_t>(std::upper_bound(starts_.begin(), starts_.end(), position) - starts_.begin()) - 1;
}

}  // namespace korvel::win32
