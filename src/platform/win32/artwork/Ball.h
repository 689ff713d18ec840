#pragma once

#include "platform/win32/artwork/Sketch.h"

namespace korvel::win32 {

enum class BallFinish { Red, Grey };

// A glossy ball lit from the upper left, filling `bounds`.
void drawBall(const Sketch& sketch, const Gdiplus::RectF& bounds, BallFinish finish);

}  // namespace korvel::win32
