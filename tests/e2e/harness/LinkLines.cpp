/*
 * Scans a screenshot row by row for pixels near the link colour and groups those rows into bands,
 * with one point for each band.
 */
#include "harness/LinkLines.h"

#include "harness/ScreenPixels.h"
#include "platform/win32/textview/LinkColour.h"

namespace korvel::e2e {

std::vector<POINT> linkLines(HWND text, const std::string& screenshot) {
    const ScreenPixels pixels(GetAncestor(text, GA_ROOT), screenshot);
    std::vector<POINT> lines;
    if (pixels.empty()) return lines;
    const RECT area = clientAreaOnScreen(text, 1);
    const COLORREF link = win32::linkColour(GetSysColor(COLOR_WINDOW));
    LONG bandTop = -1;
    LONG lastRow = -10;
    const auto endBand = [&] {
        if (bandTop >= 0) lines.push_back({area.left + 12, (bandTop + lastRow) / 2});
    };
    for (LONG row = area.top; row < area.bottom; ++row) {
        bool linked = false;
        for (LONG x = area.left; x < area.right && !linked; ++x) linked = closeColours(pixels.at({x, row}), link, 40);
        if (!linked) continue;
        // Up to two rows without link colour stay inside a band: after row 20, row 23 continues it
        // and row 24 starts a new one.
        if (row > lastRow + 3) {
            endBand();
            bandTop = row;
        }
        lastRow = row;
    }
    // The last band has no later row to close it.
    endBand();
    return lines;
}

}  // namespace korvel::e2e
