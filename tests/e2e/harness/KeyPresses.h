#pragma once

#include <windows.h>

#include <string>

namespace korvel::e2e {

// Modifier bits as the program's key handlers see them.
enum Modifiers : unsigned { noModifier = 0, withShift = 1, withCtrl = 2, withAlt = 4 };

struct Keystroke {
    WORD key;
    unsigned modifiers = noModifier;
};
std::string describe(const Keystroke& keystroke);

// Makes `window` the foreground window and waits until its thread has activated it.
bool bringToForeground(HWND window);
// `window` is the active window of its thread, the one that takes the thread's keyboard input.
bool isActiveInItsThread(HWND window);

// Types the keystroke `times` times into the foreground window as real keyboard input: the
// modifiers go down, the key is pressed, the modifiers come up, all in one batch.
void press(const Keystroke& keystroke, int times = 1);

}  // namespace korvel::e2e
