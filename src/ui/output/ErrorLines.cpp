/*
 * Searches a text line by line, in either direction, for a line that errorLocation can read.
 * errorLineFrom chooses the first candidate, and nextLine steps on from it, wrapping at both ends.
 */
#include "ui/output/ErrorLines.h"

#include "ui/output/ErrorLocation.h"

namespace korvel::ui {
namespace {

bool isErrorLine(std::string_view text, const TextLine& line) { return errorLocation(textOf(text, line)).has_value(); }

TextLine nextLine(std::string_view text, const TextLine& line, Direction direction) {
    // One character before the start lies in the break that ends the line above; from the first
    // line the search goes on at the end of the text.
    if (direction == Direction::Previous) return textLineAt(text, line.start > 0 ? line.start - 1 : text.size());
    const size_t lineBreak = line.start + line.length;
    return textLineAt(text, lineBreak == text.size() ? 0 : lineBreak + lineBreakLength(text, lineBreak));
}

}  // namespace

std::optional<TextLine> errorLineFrom(std::string_view text, size_t selectionStart, size_t selectionLength,
                                      Direction direction) {
    const TextLine current = textLineAt(text, selectionStart);
    const bool goneTo = selectionStart == current.start && selectionLength == current.length && current.length > 0;
    const TextLine first = goneTo ? nextLine(text, current, direction) : current;
    TextLine line = first;
    // The first candidate is tested before the round can end, so a sole error line that is already
    // selected is found again.
    do {
        if (isErrorLine(text, line)) return line;
        line = nextLine(text, line, direction);
    } while (line != first);
    return std::nullopt;
}

}  // namespace korvel::ui
