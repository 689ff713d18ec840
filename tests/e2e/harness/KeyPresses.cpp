/*
 * Sends keystrokes as system input and puts them into words for messages. The input goes to
 * whichever window has the focus, not to a given one, so bringToForeground must have succeeded
 * before press is called. One table of modifiers serves both the events and the description.
 */
#include "harness/KeyPresses.h"

#include <vector>

#include "harness/Harness.h"

namespace korvel::e2e {
namespace {

constexpr struct {
    unsigned bit;
    WORD key;
    const char* name;
} modifierKeys[] = {{withShift, VK_SHIFT, "Shift"}, {withCtrl, VK_CONTROL, "Ctrl"}, {withAlt, VK_MENU, "Alt"}};

INPUT keyEvent(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    // The keys between the main block and the number pad, told apart from the pad's own.
    const bool extended = key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN || key == VK_PRIOR ||
                          key == VK_NEXT;
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

}  // namespace

std::string describe(const Keystroke& keystroke) {
    std::string text;
    for (const auto& modifier : modifierKeys) {
        if (keystroke.modifiers & modifier.bit) text += std::string(modifier.name) + "+";
    }
    switch (keystroke.key) {
        case VK_F5:
            return text + "F5";
        case VK_RETURN:
            return text + "Return";
        case VK_TAB:
            return text + "Tab";
        case VK_NEXT:
            return text + "PgDn";
        case VK_PRIOR:
            return text + "PgUp";
        case VK_LEFT:
            return text + "Left";
        case VK_RIGHT:
            return text + "Right";
        default:
            // A key without a name here shows its code: Ctrl with VK_F4 reads "Ctrl+key 115".
            return text + "key " + std::to_string(keystroke.key);
    }
}

bool isActiveInItsThread(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // Asks about the thread that owns the window, as GetActiveWindow would answer for the calling
    // thread alone.
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) && info.hwndActive == window;
}

bool bringToForeground(HWND window) {
    SetForegroundWindow(window);
    // The window can be in the foreground before its own thread has handled the activation, so
    // both are waited for.
    return waitUntil([&] { return GetForegroundWindow() == window && isActiveInItsThread(window); });
}

void press(const Keystroke& keystroke, int times) {
    std::vector<INPUT> events;
    for (int pressed = 0; pressed < times; ++pressed) {
        for (const auto& modifier : modifierKeys) {
            if (keystroke.modifiers & modifier.bit) events.push_back(keyEvent(modifier.key, false));
        }
        events.push_back(keyEvent(keystroke.key, false));
        events.push_back(keyEvent(keystroke.key, true));
        // Modifiers are released in reverse order around the key. Shift and Ctrl with F5 give six
        // events per press: Shift down, Ctrl down, F5 down, F5 up, Ctrl up, Shift up.
        for (auto modifier = std::rbegin(modifierKeys); modifier != std::rend(modifierKeys); ++modifier) {
            if (keystroke.modifiers & modifier->bit) events.push_back(keyEvent(modifier->key, true));
        }
    }
    // One call for the whole batch keeps other input from getting in between the events.
    SendInput(static_cast<UINT>(events.size()), events.data(), sizeof(INPUT));
}

}  // namespace korvel::e2e
