/*
 * Saves a screenshot of a window, loads the file back and keeps its pixels in memory, so that
 * colours can be looked up by screen coordinates. The lookups over an area go through the
 * single-pixel lookup, which relies on the window rectangle taken with the screenshot.
 */
#include "harness/ScreenPixels.h"

#include <cstdlib>

#include "harness/Environment.h"
#include "harness/GdiplusHeaders.h"
#include "harness/GdiplusSession.h"
#include "harness/Harness.h"
#include "platform/win32/base/TextConversion.h"

namespace korvel::e2e {
namespace {

int channelSum(COLORREF colour) { return GetRValue(colour) + GetGValue(colour) + GetBValue(colour); }

}  // namespace

ScreenPixels::ScreenPixels(HWND window, const std::string& name) {
    saveScreenshot(window, name);
    GetWindowRect(window, &area_);
    const std::wstring folder = environmentVariable(L"KORVEL_SCREENSHOTS");
    // Without the folder there is no file to read: the object stays empty, which callers check
    // before asking for pixels.
    if (folder.empty()) return;
    const std::wstring path = folder + L"\\" + win32::toWide(name) + L".png";
    // Declared before the bitmap so that it is destroyed after it; GDI+ objects must not outlive
    // the session.
    const GdiplusSession session;
    Gdiplus::Bitmap shot(path.c_str());
    const int width = area_.right - area_.left;
    const int height = area_.bottom - area_.top;
    // The lookup computes its index from the window's width, so an image of another size is not
    // used at all.
    if (shot.GetLastStatus() != Gdiplus::Ok || static_cast<int>(shot.GetWidth()) != width ||
        static_cast<int>(shot.GetHeight()) != height) {
        return;
    }
    pixels_.reserve(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Gdiplus::Color colour;
            shot.GetPixel(x, y, &colour);
            pixels_.push_back(RGB(colour.GetR(), colour.GetG(), colour.GetB()));
        }
    }
}

COLORREF ScreenPixels::at(POINT screenPoint) const {
    const int width = area_.right - area_.left;
    // Pixels lie row by row. In a window at (100, 50) that is 200 wide, the point (103, 52) has
    // index 2 * 200 + 3 = 403. The point must lie inside the window and the pixels must have been
    // read.
    return pixels_[static_cast<size_t>(screenPoint.y - area_.top) * width + (screenPoint.x - area_.left)];
}

std::set<COLORREF> ScreenPixels::coloursIn(const RECT& screenArea) const {
    std::set<COLORREF> colours;
    for (LONG y = screenArea.top; y < screenArea.bottom; ++y) {
        for (LONG x = screenArea.left; x < screenArea.right; ++x) colours.insert(at({x, y}));
    }
    return colours;
}

COLORREF ScreenPixels::darkestIn(const RECT& screenArea) const {
    // White has the largest channel sum, so it is also the result for an empty area.
    COLORREF darkest = RGB(255, 255, 255);
    for (COLORREF colour : coloursIn(screenArea)) {
        if (channelSum(colour) < channelSum(darkest)) darkest = colour;
    }
    return darkest;
}

RECT clientAreaOnScreen(HWND window, int margin) {
    RECT area;
    GetClientRect(window, &area);
    // The rectangle is converted as two points, its top left and bottom right corners.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    InflateRect(&area, -margin, -margin);
    return area;
}

std::string describeColour(COLORREF colour) {
    return "RGB(" + std::to_string(GetRValue(colour)) + "," + std::to_string(GetGValue(colour)) + "," +
           std::to_string(GetBValue(colour)) + ")";
}

bool closeColours(COLORREF first, COLORREF second, int tolerance) {
    // Each channel is compared by itself: with a tolerance of 40, differences of 40 in all three
    // still match, while 41 in one does not.
    return std::abs(GetRValue(first) - GetRValue(second)) <= tolerance &&
           std::abs(GetGValue(first) - GetGValue(second)) <= tolerance &&
           std::abs(GetBValue(first) - GetBValue(second)) <= tolerance;
}

}  // namespace korvel::e2e
