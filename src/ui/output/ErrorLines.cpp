#include "ui/output/ErrorLines.h"

#include <algorithm>

#include "ui/output/ErrorLocation.h"

namespace korvel::ui {
namespace {

bool isErrorLine(std::string_view text, const TextLine& line) { return errorLocation(textOf(text, line)).has_value(); }

TextLine nextLine(std::string_view text, const TextLine& line, Direction direction) {
    if (direction == Direction::Previous) return textLineAt(text, line.start > 0 ? line.start - 1 : text.size());
    const size_t lineBreak = text.find('\n', line.start);
    return textLineAt(text, lineBreak == std::string_view::npos ? 0 : lineBreak + 1);
}

}  // namespace

TextLine textLineAt(std::string_view text, size_t position) {
    position = std::min(position, text.size());
    const size_t previousBreak = position > 0 ? text.rfind('\n', position - 1) : std::string_view::npos;
    const size_t start = previousBreak == std::string_view::npos ? 0 : previousBreak + 1;
    size_t end = std::min(text.find('\n', start), text.size());
    if (end > start && text[end - 1] == '\r') --end;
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
