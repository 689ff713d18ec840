#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "model/Colour.h"
#include "model/ControlDesign.h"
#include "platform/win32/base/UniqueHandle.h"

namespace korvel::win32 {

// The platform colour of a model colour, system colour references resolved.
COLORREF resolveColour(ui::Colour colour);

// Fonts and brushes of one window, made on first use and released with the window.
class GdiCache {
public:
    explicit GdiCache(int dpi) : dpi_(dpi) {}
    HFONT font(const std::string& name, double points, bool bold);
    HBRUSH solidBrush(COLORREF colour);
    HBRUSH hatchBrush(COLORREF colour);

private:
    int dpi_;
    std::map<std::tuple<std::string, double, bool>, UniqueGdiObject> fonts_;
    std::map<COLORREF, UniqueGdiObject> solidBrushes_;
    std::map<COLORREF, UniqueGdiObject> hatchBrushes_;
};

}  // namespace korvel::win32
