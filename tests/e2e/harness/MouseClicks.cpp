#include "harness/MouseClicks.h"

#include <vector>

#include "harness/CursorPlacement.h"

namespace korvel::e2e {

bool clickAt(POINT screenPoint, MouseButton button, int clicks) {
    if (!placeCursorAt(screenPoint)) return false;
    const bool left = button == MouseButton::Left;
    // Each event carries the point: a late pointer event of the X server could otherwise have
    // moved the cursor away between the placing and the press.
    const LONG x = MulDiv(screenPoint.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    const LONG y = MulDiv(screenPoint.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    std::vector<INPUT> events;
    for (int click = 0; click < clicks; ++click) {
        for (DWORD flag : {left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN,
                           left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP}) {
            INPUT input{};
            input.type = INPUT_MOUSE;
            input.mi.dx = x;
            input.mi.dy = y;
            input.mi.dwFlags = flag | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
            events.push_back(input);
        }
    }
    SendInput(static_cast<UINT>(events.size()), events.data(), sizeof(INPUT));
    return true;
}

}  // namespace korvel::e2e
