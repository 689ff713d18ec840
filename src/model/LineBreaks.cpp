/*
 * Finds line breaks and lines by looking at the bytes next to a position, with CR LF counted as
 * one break.
 */
#include "model/LineBreaks.h"

#include <algorithm>

namespace korvel::ui {
namespace {

// Whether a line break ends right before `position`: an LF, or a CR that no LF follows.
bool lineBreakEndsAt(std::string_view text, size_t position) {
    // Reads the byte before `position`, so `position` must be above 0; textLineAt tests that
    // first.
    const char last = text[position - 1];
    return last == '\n' || (last == '\r' && !insideLineBreak(text, position));
}

}  // namespace

size_t lineBreakLength(std::string_view text, size_t position) {
    if (position >= text.size()) return 0;
    if (text[position] == '\n') return insideLineBreak(text, position) ? 0 : 1;
    if (text[position] != '\r') return 0;
    return position + 1 < text.size() && text[position + 1] == '\n' ? 2 : 1;
}

bool insideLineBreak(std::string_view text, size_t position) {
    return position > 0 && position < text.size() && text[position - 1] == '\r' && text[position] == '\n';
}

TextLine textLineAt(std::string_view text, size_t position) {
    // A position past the end counts as the end. In "a\r\nb", position 2 goes back to 0 and the
    // line is {0, 1}.
    size_t start = std::min(position, text.size());
    while (start > 0 && !lineBreakEndsAt(text, start)) --start;
    size_t end = start;
    while (end < text.size() && lineBreakLength(text, end) == 0) ++end;
    return {start, end - start};
}

}  // namespace korvel::ui
