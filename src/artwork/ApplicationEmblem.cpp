#include "artwork/ApplicationEmblem.h"

#include "artwork/Ball.h"
#include "artwork/DropShadow.h"

namespace korvel::artwork {

void drawApplicationEmblem(Canvas& canvas) {
    drawBall(canvas, {0.5f, 0.5f, 19.0f, 19.0f}, BallFinish::Red);
    // Centred on its area's centroid, not on its bounding box, so that it looks centred.
    paintWithDropShadow(canvas, polygon({{7.2f, 4.8f}, {15.6f, 10.0f}, {7.2f, 15.2f}}), {150, 100, 0, 0}, white);
}

}  // namespace korvel::artwork
