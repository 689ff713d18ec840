#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace korvel::win32 {

class CharacterWidths;

// Where the lines of a text start on screen when it wraps at a width: after its line breaks, and
// after the last blank that fits (within a word when none does). Text that is appended is laid
// out from the start of the last line on; the lines before it cannot change.
class WrappedLines {
public:
    void clear() { starts_.assign(1, 0); }
    // Positions are byte positions of the UTF-8 `text`.
    void extend(std::string_view text, CharacterWidths& widths, int width);

    size_t count() const { return starts_.size(); }
    size_t start(size_t line) const { return starts_[line]; }
    // Where the next line starts, or the text's end on the last line.
    size_t end(size_t line, size_t textLength) const {
        return line + 1 < starts_.size() ? starts_[line + 1] : textLength;
    }
    // The line a position is on; a position where a wrapped line ends is on the next one.
    size_t lineOf(size_t position) const;

private:
    std::vector<size_t> starts_{0};
};

}  // namespace korvel::win32
