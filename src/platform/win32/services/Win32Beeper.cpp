/*
 * Plays the system's default sound without waiting for it to end.
 */
#include "platform/win32/services/Win32Beeper.h"

#include <windows.h>

namespace korvel::win32 {

void Win32Beeper::beep() { MessageBeep(MB_OK); }

}  // namespace korvel::win32
