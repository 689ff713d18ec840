#pragma once

#include <windows.h>

namespace korvel::win32 {

// Registers a window class of this program; `cursor` and `background` as for WNDCLASS.
void registerWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure,
                         const wchar_t* cursor = IDC_ARROW, HBRUSH background = nullptr);

}  // namespace korvel::win32
