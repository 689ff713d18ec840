#include "platform/win32/view/ApplicationWindow.h"

#include "platform/win32/base/TextConversion.h"

namespace korvel::win32 {

UINT ApplicationWindow::handOffMessage() {
    static const UINT message = RegisterWindowMessageW(L"Korvel.HandOffKey");
    return message;
}

ApplicationWindow::ApplicationWindow(HINSTANCE instance, const std::string& className, const std::string& title)
    : title_(title) {
    const std::wstring wideClassName = toWide(className);
    registerWindowClass(instance, wideClassName.c_str(), nullptr);
    handle_ = CreateWindowExW(0, wideClassName.c_str(), toWide(title).c_str(), WS_POPUP, 0, 0, 0, 0, nullptr,
                              nullptr, instance, creationParameter(*this));
}

void ApplicationWindow::setFindableText(const std::string& text) { SetWindowTextW(handle_, toWide(text).c_str()); }

ApplicationWindow::~ApplicationWindow() {
    if (handle_) DestroyWindow(handle_);
}

LRESULT ApplicationWindow::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == handOffMessage()) {
        if (HandOffKey) HandOffKey(static_cast<int>(wParam));
        return handOffTaken;
    }
    if (message == WM_ENDSESSION && wParam && SessionEnding) {
        SessionEnding();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND visibleWindowAboveOfSameProcess(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    for (HWND above = GetWindow(window, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV)) {
        DWORD aboveProcess = 0;
        GetWindowThreadProcessId(above, &aboveProcess);
        if (aboveProcess == process && IsWindowVisible(above)) return above;
    }
    return nullptr;
}

HWND windowToActivate(HWND applicationWindow) {
    HWND lastActive = GetLastActivePopup(applicationWindow);
    if (lastActive != applicationWindow && IsWindowVisible(lastActive) && IsWindowEnabled(lastActive)) {
        return lastActive;
    }
    return visibleWindowAboveOfSameProcess(applicationWindow);
}

}  // namespace korvel::win32
