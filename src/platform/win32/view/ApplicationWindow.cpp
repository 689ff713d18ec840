/*
 * Takes a key code or a file path that another start of the program sends to this window. A key
 * runs its handler before the answer goes back, while a path is queued and opened by a message the
 * window posts to itself. The functions at the end choose which window of the program to bring to
 * the front.
 */
#include "platform/win32/view/ApplicationWindow.h"

#include <optional>

#include "platform/HandedOverPath.h"
#include "platform/win32/base/TextConversion.h"

namespace korvel::win32 {
namespace {

// Posted to itself for each queued path: the path opens once the sender has its answer.
constexpr UINT openQueuedPathMessage = WM_APP + 1;

}  // namespace

UINT ApplicationWindow::handOffMessage() {
    // Windows gives the same number to every process that registers this string, so both sides
    // must use the same one.
    static const UINT message = RegisterWindowMessageW(L"Korvel.HandOffKey");
    return message;
}

ApplicationWindow::ApplicationWindow(HINSTANCE instance, const std::string& className, const std::string& title)
    : title_(title) {
    const std::wstring wideClassName = toWide(className);
    registerWindowClass(instance, wideClassName.c_str(), nullptr);
    // Never shown, but a real top-level window: a message-only window would not get broadcasts
    // such as WM_ENDSESSION.
    handle_ = CreateWindowExW(0, wideClassName.c_str(), toWide(title).c_str(), WS_POPUP, 0, 0, 0, 0, nullptr,
                              nullptr, instance, creationParameter(*this));
}

void ApplicationWindow::setFindableText(const std::string& text) { SetWindowTextW(handle_, toWide(text).c_str()); }

ApplicationWindow::~ApplicationWindow() {
    if (handle_) DestroyWindow(handle_);
}

void ApplicationWindow::openLater(const std::string& path) {
    // Queued before the post, with one message for each path, so paths open in the order they
    // came.
    pathsToOpen_.push_back(path);
    PostMessageW(handle_, openQueuedPathMessage, 0, 0);
}

LRESULT ApplicationWindow::takePath(const COPYDATASTRUCT* data) {
    if (!data) return 0;
    const std::optional<std::u16string> path = platform::handedOverPath(data->dwData, data->lpData, data->cbData);
    if (!path) return 0;
    // The sender's data is valid only during the message, so the queue keeps its own UTF-8 copy.
    // Both character types are 16 bits wide on Windows.
    openLater(toUtf8(std::wstring_view(reinterpret_cast<const wchar_t*>(path->data()), path->size())));
    return handOffTaken;
}

LRESULT ApplicationWindow::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == handOffMessage()) {
        if (HandOffKey) HandOffKey(static_cast<int>(wParam));
        return handOffTaken;
    }
    if (message == WM_COPYDATA) return takePath(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    if (message == openQueuedPathMessage) {
        // Another process may post the same number: only a queued path opens.
        if (pathsToOpen_.empty()) return 0;
        const std::string path = std::move(pathsToOpen_.front());
        // The path leaves the queue before its handler runs: a handler that pumps messages may
        // come back here and must find the next one.
        pathsToOpen_.pop_front();
        if (HandOffPath) HandOffPath(path);
        return 0;
    }
    // A zero wParam means the session goes on after all, so nothing is written then.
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
    // With no other popup last active, the call returns the window itself, which is hidden, so the
    // search above it decides.
    if (lastActive != applicationWindow && IsWindowVisible(lastActive) && IsWindowEnabled(lastActive)) {
        return lastActive;
    }
    return visibleWindowAboveOfSameProcess(applicationWindow);
}

}  // namespace korvel::win32
