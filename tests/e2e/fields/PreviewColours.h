#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "harness/Harness.h"
#include "harness/ScreenPixels.h"

namespace korvel::e2e {

// The colours inside the black frame of the colour preview `farbVorschau`, as the screen shows
// them: one colour when it is filled solid, the fill and the window's face when it is hatched.
inline std::set<COLORREF> previewColours(HWND form1, const std::string& screenshot) {
    HWND preview = findControl(form1, "farbVorschau");
    saveScreenshot(form1, screenshot + "_window");
    const ScreenPixels pixels(preview, screenshot);
    if (pixels.empty()) {
        ADD_FAILURE() << "no screenshot " << screenshot;
        return {};
    }
    return pixels.coloursIn(clientAreaOnScreen(preview, 1));
}

inline std::string describeColours(const std::set<COLORREF>& colours) {
    std::string text;
    for (COLORREF colour : colours) text += describeColour(colour) + " ";
    return text;
}

}  // namespace korvel::e2e
