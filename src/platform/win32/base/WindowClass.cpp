/*
 * Connects windows to their C++ handlers and runs calls put off until later. The shared procedure
 * stores the handler's pointer in the window's user data at WM_NCCREATE and looks it up for each
 * later message. Deferred calls travel through the window's message queue as heap objects and are
 * run here without reaching the handler.
 */
#include "platform/win32/base/WindowClass.h"

#include <memory>

namespace korvel::win32 {
namespace {

using DeferredCall = std::function<void()>;

UINT deferredCallMessage() {
    static const UINT message = RegisterWindowMessageW(L"Korvel.DeferredCall");
    return message;
}

// Messages sent before WM_NCCREATE (WM_GETMINMAXINFO) find no handler yet and get the default.
LRESULT CALLBACK sharedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    if (message == deferredCallMessage()) {
        // Takes back the ownership given up when the call was posted, so it is freed once it has
        // run.
        const std::unique_ptr<DeferredCall> call(reinterpret_cast<DeferredCall*>(lParam));
        (*call)();
        return 0;
    }
    auto* handler = reinterpret_cast<MessageHandler*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // The handler was fetched above, so it still receives this message; anything later gets the
    // default.
    if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    if (!handler) return DefWindowProcW(window, message, wParam, lParam);
    return handler->handleMessage(window, message, wParam, lParam);
}

}  // namespace

void runAfterThisMessage(HWND window, std::function<void()> call) {
    auto queued = std::make_unique<DeferredCall>(std::move(call));
    // The queue owns the call only if posting worked; otherwise it is freed here and never runs.
    if (PostMessageW(window, deferredCallMessage(), 0, reinterpret_cast<LPARAM>(queued.get()))) queued.release();
}

void registerWindowClass(HINSTANCE instance, const wchar_t* name, const wchar_t* cursor, HBRUSH background,
                         UINT style) {
    WNDCLASSW windowClass{};
    windowClass.style = style;
    windowClass.lpfnWndProc = sharedWindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = cursor ? LoadCursorW(nullptr, cursor) : nullptr;
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    RegisterClassW(&windowClass);
}

}  // namespace korvel::win32
