#pragma once

#include <windows.h>

namespace korvel::e2e {

enum class MouseButton { Left, Right };

// Puts the cursor on a point of the screen and clicks there `clicks` times in quick succession,
// as real mouse input; false when the cursor would not stay there.
bool clickAt(POINT screenPoint, MouseButton button, int clicks = 1);

}  // namespace korvel::e2e
