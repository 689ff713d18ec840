#pragma once

#include <optional>
#include <string_view>

namespace korvel::ui {

// A line of a text: its start and its length without the line break, in bytes.
struct TextLine {
    size_t start = 0;
    size_t length = 0;
    bool operator==(const TextLine&) const = default;
};

TextLine textLineAt(std::string_view text, size_t position);
inline std::string_view textOf(std::string_view text, const TextLine& line) {
    return text.substr(line.start, line.length);
}

enum class Direction { Next, Previous };

// The error line to go to from a selection: the first one in `direction` from the line where the
// selection starts, past that line when the selection covers it whole (as going to it left it),
// on round the end of the text; none when the text has no error line.
std::optional<TextLine> errorLineFrom(std::string_view text, size_t selectionStart, size_t selectionLength,
                                      Direction direction);

}  // namespace korvel::ui
