#pragma once

#include <windows.h>

#include <set>
#include <string>
#include <vector>

namespace korvel::e2e {

// What the screen shows of a window, read back from its screenshot (see saveScreenshot), so that
// a test sees the colours a user sees.
class ScreenPixels {
public:
    // Saves the screenshot `name` of `window` and reads it; empty when there is none.
    ScreenPixels(HWND window, const std::string& name);

    bool empty() const { return pixels_.empty(); }
    // The colour of a pixel at a point of the screen inside the shot.
    COLORREF at(POINT screenPoint) const;
    // The colours of the pixels of an area of the screen, each once.
    std::set<COLORREF> coloursIn(const RECT& screenArea) const;
    // The darkest pixel of an area (least sum of red, green and blue).
    COLORREF darkestIn(const RECT& screenArea) const;

private:
    RECT area_{};
    std::vector<COLORREF> pixels_;
};

// A window's client area in screen coordinates, shrunk by `margin` pixels on each side.
RECT clientAreaOnScreen(HWND window, int margin = 0);

// "RGB(255,128,0)", for failure messages.
std::string describeColour(COLORREF colour);

// True when each of red, green and blue differ by at most `tolerance`.
bool closeColours(COLORREF first, COLORREF second, int tolerance);

}  // namespace korvel::e2e
