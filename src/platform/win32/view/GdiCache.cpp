/*
 * Turns model colours and fonts into GDI objects, each made at the first request for its key and
 * handed out again for equal requests. Callers borrow the handles and must not delete them, as the
 * cache's maps own them.
 */
#include "platform/win32/view/GdiCache.h"

#include <cmath>

#include "platform/win32/base/TextConversion.h"

namespace korvel::win32 {

COLORREF resolveColour(ui::Colour colour) {
    if (ui::isSystemColour(colour)) return GetSysColor(ui::systemColourIndex(colour));
    return static_cast<COLORREF>(colour & 0xFFFFFFu);
}

HFONT GdiCache::font(const std::string& name, double points, bool bold) {
    auto& slot = fonts_[{name, points, bold}];
    if (!slot) {
        LOGFONTW description{};
        // A negative height asks for the character height without internal leading: 9 points at 96
        // DPI give 9 * 96 / 72 = 12, so -12.
        description.lfHeight = -static_cast<LONG>(std::lround(points * dpi_ / 72.0));
        description.lfWeight = bold ? FW_BOLD : FW_NORMAL;
        description.lfCharSet = DEFAULT_CHARSET;
        description.lfQuality = DEFAULT_QUALITY;
        // Cuts a longer name to 31 characters and the terminating null.
        lstrcpynW(description.lfFaceName, toWide(name).c_str(), LF_FACESIZE);
        slot.reset(CreateFontIndirectW(&description));
    }
    return static_cast<HFONT>(slot.get());
}

HBRUSH GdiCache::solidBrush(COLORREF colour) {
    auto& slot = solidBrushes_[colour];
    if (!slot) slot.reset(CreateSolidBrush(colour));
    return static_cast<HBRUSH>(slot.get());
}

HBRUSH GdiCache::hatchBrush(COLORREF colour) {
    auto& slot = hatchBrushes_[colour];
    if (!slot) slot.reset(CreateHatchBrush(HS_DIAGCROSS, colour));
    return static_cast<HBRUSH>(slot.get());
}

}  // namespace korvel::win32
