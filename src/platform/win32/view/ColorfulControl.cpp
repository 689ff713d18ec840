#include "platform/win32/view/ColorfulControl.h"

#include <cmath>

#include "model/Colorful.h"
#include "platform/win32/base/DeviceContexts.h"
#include "platform/win32/base/UniqueHandle.h"

namespace korvel::win32 {

void ColorfulControl::registerClass(HINSTANCE instance) { registerWindowClass(instance, colorfulClassName); }

LRESULT ColorfulControl::otherMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
            onButtonDown(window);
            return 0;
        case WM_SETFOCUS:
            control_.gotFocus();
            return 0;
        case WM_KILLFOCUS:
            control_.lostFocus();
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

void ColorfulControl::onButtonDown(HWND window) {
    // Clicking focuses it, as a click on any control that can take the focus does.
    SetFocus(window);
    control_.userClick();
}

void ColorfulControl::paint(HDC dc, const RECT& area) {
    FillRect(dc, &area, cache_.solidBrush(resolveColour(ui::colorfulBackground)));
    const ui::OvalPlace oval = ui::colorfulOval(area.right, area.bottom);
    if (oval.width <= 0 || oval.height <= 0) return;
    const UniqueGdiObject pen(CreatePen(PS_SOLID, static_cast<int>(ui::colorfulOutlineWidth),
                                        resolveColour(control_.foreColour())));
    const SelectedObject penSelected(dc, pen.get());
    const SelectedObject brushSelected(dc, cache_.solidBrush(resolveColour(control_.fillColour())));
    // A pen wider than one pixel is centred on the figure's edge, as the oval's place assumes.
    Ellipse(dc, static_cast<int>(std::lround(oval.left)), static_cast<int>(std::lround(oval.top)),
            static_cast<int>(std::lround(oval.left + oval.width)), static_cast<int>(std::lround(oval.top + oval.height)));
}

}  // namespace korvel::win32
