#pragma once

#include "artwork/Canvas.h"

namespace korvel::artwork {

// A bold digit 6, 7 or 8, built from shapes of its own rather than taken from a font, so that
// it looks the same on every system; centred on `centre` and `height` units tall.
void drawDigit(Canvas& canvas, int digit, Point centre, float height, Colour fill, Colour shadow);

}  // namespace korvel::artwork
