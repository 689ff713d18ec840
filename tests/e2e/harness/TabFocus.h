#pragma once

#include <windows.h>

#include "harness/KeyPresses.h"

namespace korvel::e2e {

// The control that has the keyboard focus in the thread that owns `window`, or nullptr.
HWND focusedControl(HWND window);

// Presses Tab (or Shift+Tab) once as real keyboard input into the foreground window and waits
// until the focus has left the control that had it; false when it did not move.
bool pressTab(HWND window, unsigned modifiers = noModifier);

// Moves the focus with real Tab (or Shift+Tab) presses through the foreground window until
// `control` has it, as a user reaches a field without the mouse; false when the tab order never
// gets there.
bool tabTo(HWND control, unsigned modifiers = noModifier);

}  // namespace korvel::e2e
