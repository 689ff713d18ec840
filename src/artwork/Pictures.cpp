/*
 * Turns a picture's name into drawing calls. A lookup yields a finish and a digit for the pictures
 * that show a ball, and these are drawn as a ball with the digit on top; a picture without a ball
 * falls through to the two windows.
 */
#include "artwork/Pictures.h"

#include "artwork/Ball.h"
#include "artwork/Digit.h"
#include "artwork/SwitchWindows.h"

#include <optional>

namespace korvel::artwork {
namespace {

using ui::Picture;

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

void drawPlayerBall(Canvas& canvas, const PlayerBall& ball) {
    // The margin is 0.75 on each side (0.75 + 18.5 = 19.25), so the ball's box shares its centre,
    // 10, with the digit.
    drawBall(canvas, {0.75f, 0.75f, 18.5f, 18.5f}, ball.finish);
    const Colour shadow = ball.finish == BallFinish::Red ? Colour{150, 100, 0, 0} : Colour{150, 40, 40, 40};
    drawDigit(canvas, ball.digit, {10.0f, 10.0f}, 12.0f, white, shadow);
}

}  // namespace

void drawPicture(Canvas& canvas, Picture picture) {
    // None has to leave here: the lookup finds no ball for it either, and it would be drawn as the
    // windows.
    if (picture == Picture::None) return;
    if (const auto ball = playerBallOf(picture)) {
        drawPlayerBall(canvas, *ball);
    } else {
        drawSwitchWindows(canvas);
    }
}

}  // namespace korvel::artwork
