#pragma once

#include <windows.h>

#include "model/Control.h"
#include "platform/win32/view/GdiCache.h"
#include "platform/win32/view/PaintedWindow.h"

namespace korvel::win32 {

// Shapes and pictures are child windows of their own classes, so that tools see them too.
inline constexpr const wchar_t* shapeClassName = L"KorvelShape";
inline constexpr const wchar_t* pictureClassName = L"KorvelPicture";

// Paints a shape or a picture from its model; the icon is the caller's, for a picture.
class DrawnControl final : public PaintedWindow {
public:
    DrawnControl(const ui::Control& control, GdiCache& cache) : control_(control), cache_(cache) {}
    void setIcon(HICON icon) { icon_ = icon; }

    static void registerClasses(HINSTANCE instance);

private:
    void paint(HDC dc, const RECT& area) override;
    void paintShape(HDC dc, const RECT& area);
    void paintPicture(HDC dc, const RECT& area);

    const ui::Control& control_;
    GdiCache& cache_;
    HICON icon_ = nullptr;
};

}  // namespace korvel::win32
