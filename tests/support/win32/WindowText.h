#pragma once

#include <windows.h>

#include <string>

#include "platform/win32/base/TextConversion.h"

namespace korvel::support {

// What a window or control answers to WM_GETTEXT, as UTF-8.
inline std::string windowText(HWND window) {
    std::wstring text(static_cast<size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    text.resize(static_cast<size_t>(
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return win32::toUtf8(text);
}

}  // namespace korvel::support
