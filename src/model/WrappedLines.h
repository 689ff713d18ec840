#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/LineBreaks.h"

namespace korvel::ui {

// A character's advance in pixels and its length in bytes of UTF-8.
struct CharacterAdvance {
    int advance = 0;
    size_t bytes = 1;
};

// Where a wrapped line may end: after a blank or a tab, which may hang over the edge, and after a
// path separator, so that a file name stays whole when its folders fill the line.
enum class WrapPoint { none, afterBlank, afterSeparator };
constexpr WrapPoint wrapPointOf(char byte) {
    if (byte == ' ' || byte == '\t') return WrapPoint::afterBlank;
    if (byte == '\\' || byte == '/') return WrapPoint::afterSeparator;
    return WrapPoint::none;
}

// Where the lines of a text start on screen when it wraps at a width: after its line breaks, and
// after the last wrap point that fits; within a word only when the word alone is wider than the
// width. Text that is appended is laid out from where the last extend stopped, each character
// measured once; the lines before the last cannot change.
//
// `Widths` measures: `advance(wchar_t, x)` of a printable ASCII character, and
// `advanceAt(text, position, x)` of any character, both drawn at `x` pixels from the line's start.
class WrappedLines {
public:
    // Also the way to lay out anew, as at another width or font.
    void clear() {
        starts_.assign(1, 0);
        end_ = {};
    }
    // Lays out what `text`, the text of the last extend grown at its end, adds; at the width and
    // font of the extends since the last clear. Positions are byte positions of the UTF-8 `text`.
    template <class Widths>
    void extend(std::string_view text, Widths& widths, int width);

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

template <class Widths>
void WrappedLines::extend(std::string_view text, Widths& widths, int width) {
    if (insideLineBreak(text, starts_.back())) {
        ++starts_.back();
        end_ = {starts_.back(), 0, starts_.back(), 0};
    }
    // The advances of the printable ASCII characters but the blank, by byte, and -1 for every
    // other byte. Most output is such characters: a table of its own, on the stack, makes each a
    // plain lookup, which storing a line start does not make the compiler fetch again.
    std::array<std::int16_t, 0x80> ascii;
    for (size_t byte = 0; byte < ascii.size(); ++byte) {
        const bool printable = byte > ' ' && byte < 0x7F;
        ascii[byte] = static_cast<std::int16_t>(printable ? widths.advance(static_cast<wchar_t>(byte), 0) : -1);
    }
    size_t lineStart = starts_.back();
    size_t position = end_.position;
    int x = end_.x;
    size_t wordStart = end_.wordStart;  // after the line's last wrap point; the line start when it has none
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
            if (const size_t breakLength = byte == '\r' || byte == '\n' ? lineBreakLength(text, position) : 0) {
                position += breakLength;
                startLine(position);
                continue;
            }
            const CharacterAdvance measured = widths.advanceAt(text, position, x);
            advance = measured.advance;
            bytes = measured.bytes;
            if (wrapPointOf(text[position]) == WrapPoint::afterBlank) {
                // Blanks may hang over the edge; the word after them goes to the next line.
                x += advance;
                position += bytes;
                wordStart = position;
                wordX = x;
                continue;
            }
        }
        if (advance > 0 && x + advance > width && position > lineStart) {
            // The word so far moves to the new line whole, its width known: it holds no wrap
            // point, and it fitted in a line. This character is then measured again there.
            const int wordWidth = wordStart > lineStart ? x - wordX : 0;
            startLine(wordStart > lineStart ? wordStart : position);
            x = wordWidth;
            continue;
        }
        x += advance;
        position += bytes;
        if (wrapPointOf(static_cast<char>(byte)) == WrapPoint::afterSeparator) {
            wordStart = position;
            wordX = x;
        }
    }
    end_ = {position, x, wordStart, wordX};
}

}  // namespace korvel::ui
