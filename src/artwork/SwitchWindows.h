#pragma once

#include "artwork/Canvas.h"

namespace korvel::artwork {

// Two overlapping window frames and a diagonal arrow from the back one to the front one.
void drawSwitchWindows(Canvas& canvas);

}  // namespace korvel::artwork
