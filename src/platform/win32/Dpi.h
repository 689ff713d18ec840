#pragma once

namespace korvel::win32 {

inline constexpr int twipsPerInch = 1440;

// The system DPI: the program is system-DPI aware, so one value serves every window.
int screenDpi();

inline int twipsToPixels(int twips, int dpi) {
    const long long scaled = static_cast<long long>(twips) * dpi;
    // Round half away from zero, as the designer's 15-twips grid expects.
    return static_cast<int>(scaled >= 0 ? (scaled + twipsPerInch / 2) / twipsPerInch
                                        : -((-scaled + twipsPerInch / 2) / twipsPerInch));
}

inline int pixelsToTwips(int pixels, int dpi) {
    return static_cast<int>(static_cast<long long>(pixels) * twipsPerInch / dpi);
}

}  // namespace korvel::win32
