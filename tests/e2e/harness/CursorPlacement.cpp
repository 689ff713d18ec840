#include "harness/CursorPlacement.h"

namespace korvel::e2e {

bool placeCursorOn(HWND window) {
    RECT area;
    GetWindowRect(window, &area);
    return placeCursorAt({(area.left + area.right) / 2, (area.top + area.bottom) / 2});
}

bool placeCursorAt(POINT point) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        SetCursorPos(point.x, point.y);
        Sleep(200);  // time for a late pointer event to undo it
        POINT cursor;
        if (GetCursorPos(&cursor) && cursor.x == point.x && cursor.y == point.y) return true;
    }
    return false;
}

}  // namespace korvel::e2e
