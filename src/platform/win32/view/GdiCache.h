#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "model/Colour.h"
#include "model/ControlDesign.h"
#include "platform/win32/artwork/PictureIcons.h"
#include "platform/win32/base/UniqueHandle.h"

namespace korvel::win32 {

// The platform colour of a model colour, system colour references resolved.
COLORREF resolveColour(ui::Colour colour);

// Fonts and brushes of one window, made on first use and released with the window, and the
// pictures that every window shares.
class GdiCache {
public:
    GdiCache(int dpi, PictureIcons& pictures) : dpi_(dpi), pictures_(pictures) {}
    HFONT font(const std::string& name, double points, bool bold);
    HBRUSH solidBrush(COLORREF colour);
    HBRUSH hatchBrush(COLORREF colour);
    // Kept for the program's life; empty for None.
    HICON picture(ui::Picture picture, int pixelSize) { return pictures_.picture(picture, pixelSize); }

private:
    int dpi_;
    PictureIcons& pictures_;
    std::map<std::tuple<std::string, double, bool>, UniqueGdiObject> fonts_;
    std::map<COLORREF, UniqueGdiObject> solidBrushes_;
    std::map<COLORREF, UniqueGdiObject> hatchBrushes_;
};

}  // namespace korvel::win32
