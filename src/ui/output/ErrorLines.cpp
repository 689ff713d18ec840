#include "ui/output/ErrorLines.h"

#include <algorithm>

#include "model/LineBreaks.h"
#include "ui/output/ErrorLocation.h"

namespace korvel::ui {
namespace {

// Whether a line break ends right before `position`: an LF, or a CR that no LF follows.
bool lineBreakEndsAt(std::string_view text, size_t position) {
    const char last = text[position - 1];
    return last == '\n' || (last == '\r' && !insideLineBreak(text, position));
}

bool isErrorLine(std::string_view text, const TextLine& line) { return errorLocation(textOf(text, line)).has_value(); }

TextLine nextLine(std::string_view text, const TextLine& line, Direction direction) {
    if (direction == Direction::Previous) return textLineAt(text, line.start > 0 ? line.start - 1 : text.size());
    const size_t lineBreak = line.start + line.length;
    return textLineAt(text, lineBreak == text.size() ? 0 : lineBreak + lineBreakLength(text, lineBreak));
}

}  // namespace

TextLine textLineAt(std::string_view text, size_t position) {
    // Lines end as the output view ends them, so that the line found is the line seen.
    size_t start = std::min(position, text.size());
    while (start > 0 && !lineBreakEndsAt(text, start)) --start;
    size_t end = start;
    while (end < text.size() && lineBreakLength(text, end) == 0) ++end;
    return {start, end - start};
}

std::optional<TextLine> errorLineFrom(std::string_view text, size_t selectionStart, size_t selectionLength,
                                      Direction direction) {
    const TextLine current = textLineAt(text, selectionStart);
    const bool goneTo = selectionStart == current.start && selectionLength == current.length && current.length > 0;
    const TextLine first = goneTo ? nextLine(text, current, direction) : current;
    TextLine line = first;
    do {
        if (isErrorLine(text, line)) return line;
        line = nextLine(text, line, direction);
    } while (line != first);
    return std::nullopt;
}

}  // namespace korvel::ui
