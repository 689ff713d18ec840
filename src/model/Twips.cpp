/*
 * Converts between twips and pixels at a given DPI, multiplying in 64 bits before dividing.
 */
#include "model/Twips.h"

namespace korvel::ui {

// At 96 DPI, 15 twips give 1 pixel, 8 round to 1, 7 to 0 and -8 to -1.
int twipsToPixels(int twips, int dpi) {
    const long long scaled = static_cast<long long>(twips) * dpi;
    // Round half away from zero, as the designer's 15-twips grid expects.
    return static_cast<int>(scaled >= 0 ? (scaled + twipsPerInch / 2) / twipsPerInch
                                        : -((-scaled + twipsPerInch / 2) / twipsPerInch));
}

// Drops the fraction towards zero, unlike twipsToPixels; `dpi` must not be 0.
int pixelsToTwips(int pixels, int dpi) {
    return static_cast<int>(static_cast<long long>(pixels) * twipsPerInch / dpi);
}

PixelRect twipsToPixels(const Rect& place, int dpi) {
    return {twipsToPixels(place.left, dpi), twipsToPixels(place.top, dpi),
            twipsToPixels(place.left + place.width, dpi), twipsToPixels(place.top + place.height, dpi)};
}

}  // namespace korvel::ui
