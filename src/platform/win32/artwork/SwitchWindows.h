#pragma once

#include "platform/win32/artwork/Sketch.h"

namespace korvel::win32 {

// Two overlapping window frames and a diagonal arrow from the back one to the front one.
void drawSwitchWindows(const Sketch& sketch);

}  // namespace korvel::win32
