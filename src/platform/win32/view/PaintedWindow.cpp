/*
 * Splits painting from other messages: WM_PAINT hands the whole client area to paint, and the rest
 * goes to otherMessage.
 */
#include "platform/win32/view/PaintedWindow.h"

#include "platform/win32/base/DeviceContexts.h"

namespace korvel::win32 {

LRESULT PaintedWindow::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            const PaintDeviceContext context(window);
            RECT area;
            GetClientRect(window, &area);
            paint(context.get(), area);
            return 0;
        }
        case WM_ERASEBKGND:
            // Nonzero tells Windows the background is dealt with.
            return 1;
        default:
            return otherMessage(window, message, wParam, lParam);
    }
}

}  // namespace korvel::win32
