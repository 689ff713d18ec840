#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "model/WrappedLines.h"
#include "platform/win32/base/UniqueHandle.h"
#include "platform/win32/textview/Utf8Units.h"

namespace korvel::win32 {

// The advances of one font's characters, each measured once, on first use. Tabs stop every eight
// average characters; line breaks take no room.
class CharacterWidths {
public:
    CharacterWidths();
    void setFont(HFONT font);
    HFONT font() const { return font_; }
    int lineHeight() const { return lineHeight_; }
    int averageWidth() const { return averageWidth_; }
    // The advance of `character` drawn at `x` pixels from the start of its line.
    // Inline for a character already measured, as nearly every one is.
    int advance(wchar_t character, int x) {
        if (character > L'\r' && widths_[character] >= 0) return widths_[character];
        return measuredAdvance(character, x);
    }
    // The same for a character of one or two UTF-16 units.
    int advance(const Utf16Units& character, int x) {
        if (character.count == 1) return advance(character.units[0], x);
        const int first = advance(character.units[0], x);
        return first + advance(character.units[1], x + first);
    }
    // The same for the character that starts at `position` of a UTF-8 text, with its length.
    ui::CharacterAdvance advanceAt(std::string_view text, size_t position, int x) {
        const Utf16Units units = utf16UnitsAt(text, position);
        return {advance(units, x), units.bytes};
    }

private:
    int measuredAdvance(wchar_t character, int x);

    UniqueDeviceContext dc_;
    HFONT font_ = nullptr;
    std::vector<std::int16_t> widths_;  // by UTF-16 unit; negative while not measured
    int lineHeight_ = 1;
    int averageWidth_ = 1;
};

}  // namespace korvel::win32
