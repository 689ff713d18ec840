#include "platform/win32/artwork/ApplicationEmblem.h"

#include "platform/win32/artwork/Ball.h"
#include "platform/win32/artwork/DropShadow.h"

namespace korvel::win32 {

void drawApplicationEmblem(const Sketch& sketch) {
    drawBall(sketch, Gdiplus::RectF(0.5f, 0.5f, 19.0f, 19.0f), BallFinish::Red);
    // Centred on its area's centroid, not on its bounding box, so that it looks centred.
    const Gdiplus::PointF triangle[] = {{7.2f, 4.8f}, {15.6f, 10.0f}, {7.2f, 15.2f}};
    Gdiplus::GraphicsPath play;
    play.AddPolygon(triangle, 3);
    paintWithDropShadow(sketch, Gdiplus::Color(150, 100, 0, 0), Gdiplus::Color(255, 255, 255, 255),
                        [&](const Gdiplus::Color& colour) {
                            Gdiplus::SolidBrush brush(colour);
                            sketch.graphics.FillPath(&brush, &play);
                        });
}

}  // namespace korvel::win32
