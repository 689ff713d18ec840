/*
 * Asks the screen's device context for its vertical DPI, taking 96 if none is reported.
 */
#include "platform/win32/screen/Dpi.h"

#include "platform/win32/base/DeviceContexts.h"

namespace korvel::win32 {

int screenDpi() {
    const WindowDeviceContext screen;
    const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSY);
    return dpi > 0 ? dpi : 96;
}

}  // namespace korvel::win32
