#pragma once

#include <windows.h>

#include "model/Control.h"
#include "platform/win32/GdiCache.h"

namespace korvel::win32 {

// Shapes and pictures are child windows of their own classes, so that tools see them too.
inline constexpr const wchar_t* shapeClassName = L"KorvelShape";
inline constexpr const wchar_t* pictureClassName = L"KorvelPicture";

// What a drawn control paints from; passed as the creation parameter, owned by the caller.
struct DrawnControl {
    const ui::Control* control = nullptr;
    GdiCache* cache = nullptr;
    HICON icon = nullptr;
};

void registerDrawnControlClasses(HINSTANCE instance);

}  // namespace korvel::win32
