#include "platform/win32/view/MessageLoop.h"

#include <windows.h>

#include "platform/win32/view/Win32View.h"

namespace korvel::win32 {
namespace {

void handle(Win32View& view, MSG& message) {
    if (view.previewKey(message)) return;
    // The key handler may have closed the window the key was meant for.
    if (message.hwnd && !IsWindow(message.hwnd)) return;
    HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (root && view.modelWindow(root) && IsDialogMessageW(root, &message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

}  // namespace

int runMessageLoop(Win32View& view) {
    MSG message;
    while (true) {
        // Nothing queued, not even a paint: the windows show what they are to show. Asked
        // without peeking, which would tell WaitForInputIdle that the start is over before the
        // work put off until then is done.
        if (!view.firstFrameShown() && HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0) view.idle();
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) break;
        handle(view, message);
    }
    return static_cast<int>(message.wParam);
}

bool handleWaitingMessages(Win32View& view) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        handle(view, message);
    }
    return true;
}

}  // namespace korvel::win32
