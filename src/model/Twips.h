#pragma once

#include "model/ControlDesign.h"

namespace korvel::ui {

inline constexpr int twipsPerInch = 1440;

int twipsToPixels(int twips, int dpi);
int pixelsToTwips(int pixels, int dpi);

// A place on the screen in pixels, its right and bottom edges exclusive.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Each edge converted on its own, so that controls that touch in twips touch in pixels too.
PixelRect twipsToPixels(const Rect& place, int dpi);

}  // namespace korvel::ui
