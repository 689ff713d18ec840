#include "platform/win32/textview/LinkColour.h"

#include <cstdlib>

namespace korvel::win32 {
namespace {

constexpr COLORREF usualHotTrackColour = RGB(0, 102, 204);
// Text whose brightness differs less than this from its background is hard to read.
constexpr int readableBrightnessDifference = 125;

int brightness(COLORREF colour) {
    return (GetRValue(colour) * 299 + GetGValue(colour) * 587 + GetBValue(colour) * 114) / 1000;
}

}  // namespace

COLORREF linkColour(COLORREF back) {
    const COLORREF system = GetSysColor(COLOR_HOTLIGHT);
    return std::abs(brightness(system) - brightness(back)) < readableBrightnessDifference ? usualHotTrackColour
                                                                                          : system;
}

}  // namespace korvel::win32
