#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace korvel::win32 {

class CharacterWidths;

// Where the lines of a text start on screen when it wraps at a width: after its line breaks, and
// after the last blank that fits (within a word when none does). Text that is appended is laid
// out from where the last extend stopped, each character measured once; the lines before the
// last cannot change.
class WrappedLines {
public:
    // Also the way to lay out anew, as at another width or font.
    void clear() {
        starts_.assign(1, 0);
        end_ = {};
    }
    // Lays out what `text`, the text of the last extend grown at its end, adds; at the width and
    // font of the extends since the last clear. Positions are byte positions of the UTF-8 `text`.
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
    // How far the last line is laid out: the position reached and the pen there, the start of
    // its last word and the pen at that start.
    struct LineEnd {
        size_t position = 0;
        int x = 0;
        size_t wordStart = 0;
        int wordX = 0;
    };

    std::vector<size_t> starts_{0};
    LineEnd end_;
};

}  // namespace korvel::win32
