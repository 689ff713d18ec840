#include "harness/CursorPlacement.h"

namespace korvel::e2e {

bool placeCursorOn(HWND window) {
    RECT area;
    GetWindowRect(window, &area);
    const POINT middle{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    for (int attempt = 0; attempt < 10; ++attempt) {
        SetCursorPos(middle.x, middle.y);
        Sleep(200);  // time for a late pointer event to undo it
        POINT cursor;
        if (GetCursorPos(&cursor) && cursor.x == middle.x && cursor.y == middle.y) return true;
    }
    return false;
}

}  // namespace korvel::e2e
