#include "harness/TabFocus.h"

#include "harness/Harness.h"

namespace korvel::e2e {
namespace {

// More than the options window has controls in one tab.
constexpr int maximumPresses = 80;

}  // namespace

HWND focusedControl(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

bool pressTab(HWND window, unsigned modifiers) {
    HWND before = focusedControl(window);
    press({VK_TAB, modifiers});
    return waitUntil([&] { return focusedControl(window) != before; });
}

bool tabTo(HWND control, unsigned modifiers) {
    for (int presses = 0; presses < maximumPresses; ++presses) {
        if (focusedControl(control) == control) return true;
        // Another press while one is still on its way could carry the focus past the control.
        if (!pressTab(control, modifiers)) return false;
    }
    return focusedControl(control) == control;
}

}  // namespace korvel::e2e
