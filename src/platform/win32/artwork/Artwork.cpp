#include "platform/win32/artwork/Artwork.h"

#include "platform/win32/artwork/ApplicationEmblem.h"
#include "platform/win32/artwork/Ball.h"
#include "platform/win32/artwork/Digit.h"
#include "platform/win32/artwork/GdiplusSession.h"
#include "platform/win32/artwork/IconCanvas.h"
#include "platform/win32/artwork/SwitchWindows.h"

#include <optional>

namespace korvel::win32 {
namespace {

using korvel::ui::Picture;

struct PlayerBall {
    BallFinish finish;
    int digit;
};

std::optional<PlayerBall> playerBallOf(Picture picture) {
    switch (picture) {
    case Picture::CompileAndOpen6: return PlayerBall{BallFinish::Red, 6};
    case Picture::CompileAndOpen7: return PlayerBall{BallFinish::Red, 7};
    case Picture::CompileAndOpen8: return PlayerBall{BallFinish::Red, 8};
    case Picture::OpenOnly6: return PlayerBall{BallFinish::Grey, 6};
    case Picture::OpenOnly7: return PlayerBall{BallFinish::Grey, 7};
    case Picture::OpenOnly8: return PlayerBall{BallFinish::Grey, 8};
    case Picture::None:
    case Picture::SwitchWindows: break;
    }
    return std::nullopt;
}

void drawPlayerBall(const Sketch& sketch, const PlayerBall& ball) {
    drawBall(sketch, Gdiplus::RectF(0.75f, 0.75f, 18.5f, 18.5f), ball.finish);
    const Gdiplus::Color shadow = ball.finish == BallFinish::Red ? Gdiplus::Color(150, 100, 0, 0)
                                                                 : Gdiplus::Color(150, 40, 40, 40);
    drawDigit(sketch, ball.digit, Gdiplus::PointF(10.0f, 10.0f), 12.0f, Gdiplus::Color(255, 255, 255, 255),
              shadow);
}

template <typename Draw>
UniqueIcon drawIcon(int pixelSize, Draw draw) {
    if (pixelSize <= 0) return UniqueIcon();
    const GdiplusSession session;
    if (!session) return UniqueIcon();
    IconCanvas canvas(pixelSize);
    const float pixelsPerUnit = static_cast<float>(pixelSize) / designSize;
    const float drawingScale = pixelsPerUnit * canvas.oversampling();
    canvas.graphics().ScaleTransform(drawingScale, drawingScale);
    draw(Sketch{canvas.graphics(), pixelsPerUnit});
    return canvas.toIcon();
}

}  // namespace

UniqueIcon makePictureIcon(Picture picture, int pixelSize) {
    if (picture == Picture::None) return UniqueIcon();
    return drawIcon(pixelSize, [picture](const Sketch& sketch) {
        if (const auto ball = playerBallOf(picture)) {
            drawPlayerBall(sketch, *ball);
        } else {
            drawSwitchWindows(sketch);
        }
    });
}

UniqueIcon makeWindowIcon(int pixelSize) { return drawIcon(pixelSize, drawApplicationEmblem); }

}  // namespace korvel::win32
