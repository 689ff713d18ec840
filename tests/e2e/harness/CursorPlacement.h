#pragma once

#include <windows.h>

namespace korvel::e2e {

// Puts the mouse cursor on the middle of `window` and waits until it stays there; false when it
// would not. Under Wine a late pointer event of the X server can put the cursor back where an
// earlier move left it, which undoes the last step of a drag's movement now and then.
bool placeCursorOn(HWND window);
// The same for a point of the screen.
bool placeCursorAt(POINT point);

}  // namespace korvel::e2e
