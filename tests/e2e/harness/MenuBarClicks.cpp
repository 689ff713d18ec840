#include "harness/MenuBarClicks.h"

#include "harness/Harness.h"
#include "harness/KeyPresses.h"
#include "harness/MouseClicks.h"
#include "harness/ProcessWindows.h"
#include "harness/ScreenPixels.h"

namespace korvel::e2e {
namespace {

int channelSum(COLORREF colour) { return GetRValue(colour) + GetGValue(colour) + GetBValue(colour); }

}  // namespace

HWND openFirstMenu(HWND window, DWORD processId) {
    // The bar lies just above the client area; its first title begins at the left.
    POINT clientOrigin{0, 0};
    ClientToScreen(window, &clientOrigin);
    if (!clickAt({clientOrigin.x + 12, clientOrigin.y - GetSystemMetrics(SM_CYMENU) / 2}, MouseButton::Left)) {
        return nullptr;
    }
    HWND popup = nullptr;
    waitUntil([&] { return (popup = shownPopupMenu(processId)) != nullptr; });
    Sleep(300);  // the menu's first paint
    return popup;
}

std::vector<RECT> menuItemRows(HWND popup, int count) {
    RECT client;
    GetClientRect(popup, &client);
    POINT origin{0, 0};
    ClientToScreen(popup, &origin);
    // Whatever the client area holds beyond the items is a margin shared by top and bottom.
    const int frame = GetSystemMetrics(SM_CYEDGE);
    const int height = (client.bottom - 2 * frame) / count;
    const int margin = (client.bottom - height * count) / 2;
    std::vector<RECT> rows;
    for (int index = 0; index < count; ++index) {
        const LONG top = origin.y + margin + index * height;
        rows.push_back({origin.x, top, origin.x + client.right, top + height});
    }
    return rows;
}

bool chooseFromFirstMenu(HWND window, DWORD processId, int index) {
    if (!openFirstMenu(window, processId)) return false;
    // A menu opened by a click has no item selected: the first Down selects the first.
    press({VK_DOWN}, index + 1);
    press({VK_RETURN});
    return waitUntil([&] { return shownPopupMenu(processId) == nullptr; });
}

void closeMenu(DWORD processId) {
    press({VK_ESCAPE});
    waitUntil([&] { return shownPopupMenu(processId) == nullptr; });
    press({VK_ESCAPE});
    Sleep(200);
}

std::vector<bool> tickedRows(HWND popup, int count, const char* screenshot) {
    const ScreenPixels pixels(popup, screenshot);
    std::vector<bool> ticked;
    for (const RECT& row : menuItemRows(popup, count)) {
        if (pixels.empty()) {
            ticked.push_back(false);
            continue;
        }
        // The check mark's column: as wide as the mark, a few pixels in from the frame.
        const int inset = GetSystemMetrics(SM_CXEDGE) + 1;
        const RECT column{row.left + inset, row.top + 2, row.left + inset + GetSystemMetrics(SM_CXMENUCHECK) - 2,
                          row.bottom - 2};
        ticked.push_back(channelSum(pixels.darkestIn(column)) < 3 * 96);
    }
    return ticked;
}

}  // namespace korvel::e2e
