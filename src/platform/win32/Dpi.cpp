/*
 * Reads the vertical DPI of the whole screen, with 96 when the device reports none.
 */
#include "platform/win32/Dpi.h"

#include <windows.h>

namespace korvel::win32 {

int screenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

}  // namespace korvel::win32
