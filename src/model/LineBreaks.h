#pragma once

#include <cstddef>
#include <string_view>

namespace korvel::ui {

// The line breaks of a text as a console shows them: CR LF, LF, and a CR alone.

// The length of the line break that starts at `position`, 0 where none does. A CR that ends
// `text` is a break of its own until more text shows whether an LF follows it.
size_t lineBreakLength(std::string_view text, size_t position);

// Whether `position` lies between the CR and the LF of one line break: a line that started after
// that CR, while the text ended there, starts after the LF once it has come.
bool insideLineBreak(std::string_view text, size_t position);

// A line of a text: its start and its length without the line break, in bytes.
struct TextLine {
    size_t start = 0;
    size_t length = 0;
    bool operator==(const TextLine&) const = default;
};

// The line that holds `position`; a position inside a line break is on the line that it ends.
TextLine textLineAt(std::string_view text, size_t position);
inline std::string_view textOf(std::string_view text, const TextLine& line) {
    return text.substr(line.start, line.length);
}

}  // namespace korvel::ui
