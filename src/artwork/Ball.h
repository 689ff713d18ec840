#pragma once

#include "artwork/Canvas.h"

namespace korvel::artwork {

enum class BallFinish { Red, Grey };

// A glossy ball lit from the upper left, filling `bounds`.
void drawBall(Canvas& canvas, const Rect& bounds, BallFinish finish);

}  // namespace korvel::artwork
