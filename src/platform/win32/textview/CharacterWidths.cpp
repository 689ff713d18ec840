/*
 * Measures characters in a memory device context that keeps the current font selected, and caches
 * the results until setFont empties the table.
 */
#include "platform/win32/textview/CharacterWidths.h"

#include <algorithm>

namespace korvel::win32 {
namespace {

constexpr int charactersPerTab = 8;
constexpr std::int16_t notMeasured = -1;

}  // namespace

CharacterWidths::CharacterWidths() : dc_(CreateCompatibleDC(nullptr)) {
    setFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
}

void CharacterWidths::setFont(HFONT font) {
    font_ = font;
    SelectObject(dc_.get(), font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_.get(), &metrics);
    lineHeight_ = std::max(1, static_cast<int>(metrics.tmHeight));
    averageWidth_ = std::max(1, static_cast<int>(metrics.tmAveCharWidth));
    // Widths of the font before are worthless now; the table has one entry for each UTF-16 unit.
    widths_.assign(0x10000, notMeasured);
}

int CharacterWidths::measuredAdvance(wchar_t character, int x) {
    switch (character) {
        case L'\r':
        case L'\n':
            return 0;
        case L'\t': {
            const int stop = charactersPerTab * averageWidth_;
            // With an average width of 6 the stops are 48 apart: at x = 50 the tab advances 46, to
            // 96.
            return stop - x % stop;
        }
        default:
            break;
    }
    std::int16_t& width = widths_[character];
    if (width == notMeasured) {
        INT measured = 0;
        GetCharWidth32W(dc_.get(), character, character, &measured);
        // Never negative, since -1 marks an entry not yet measured.
        width = static_cast<std::int16_t>(std::clamp<INT>(measured, 0, 0x7FFF));
    }
    return width;
}

}  // namespace korvel::win32
