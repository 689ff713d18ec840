/*
 * Collects the work areas through a callback that the system runs for each monitor before the
 * enumeration returns.
 */
#include "platform/win32/screen/Monitors.h"

#include <windows.h>

namespace korvel::win32 {

std::vector<ui::Rect> monitorWorkAreas() {
    std::vector<ui::Rect> areas;
    const MONITORENUMPROC addWorkArea = [](HMONITOR monitor, HDC, LPRECT, LPARAM data) -> BOOL {
        MONITORINFO info{};
        // GetMonitorInfoW fails unless the size is filled in first.
        info.cbSize = sizeof info;
        if (GetMonitorInfoW(monitor, &info)) {
            const RECT& work = info.rcWork;
            reinterpret_cast<std::vector<ui::Rect>*>(data)->push_back(
                {work.left, work.top, work.right - work.left, work.bottom - work.top});
        }
        // Carries on with the next monitor, even if this one could not be read.
        return TRUE;
    };
    EnumDisplayMonitors(nullptr, nullptr, addWorkArea, reinterpret_cast<LPARAM>(&areas));
    return areas;
}

}  // namespace korvel::win32
