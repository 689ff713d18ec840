/*
 * Walks the top-level windows and posts WM_CLOSE to each visible one of the given process, without
 * waiting for an answer.
 */
#include "process/win32/PlayerWindows.h"

namespace korvel::process {

void closeWindowsOf(DWORD processId) {
    EnumWindows(
        [](HWND window, LPARAM wanted) -> BOOL {
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == static_cast<DWORD>(wanted) && IsWindowVisible(window)) PostMessageW(window, WM_CLOSE, 0, 0);
            return TRUE;
        },
        static_cast<LPARAM>(processId));
}

}  // namespace korvel::process
