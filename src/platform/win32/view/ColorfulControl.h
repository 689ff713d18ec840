#pragma once

#include <windows.h>

#include "model/Control.h"
#include "platform/win32/view/GdiCache.h"
#include "platform/win32/view/PaintedWindow.h"

namespace korvel::win32 {

inline constexpr const wchar_t* colorfulClassName = L"KorvelColorful";

// The colour swatch's window: paints its oval, takes the focus and reports clicks and focus.
class ColorfulControl final : public PaintedWindow {
public:
    ColorfulControl(ui::Control& control, GdiCache& cache) : control_(control), cache_(cache) {}

    static void registerClass(HINSTANCE instance);

private:
    void paint(HDC dc, const RECT& area) override;
    LRESULT otherMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    void onButtonDown(HWND window);

    ui::Control& control_;
    GdiCache& cache_;
};

}  // namespace korvel::win32
