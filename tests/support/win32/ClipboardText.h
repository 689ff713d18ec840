#pragma once

#include <windows.h>

#include <string>

#include "platform/win32/base/Sessions.h"

namespace korvel::support {

// The clipboard's Unicode text, or a note in brackets saying why there is none.
inline std::wstring clipboardText() {
    const win32::OpenClipboardSession clipboard(nullptr);
    if (!clipboard) return L"(clipboard not available)";
    const win32::LockedGlobal<const wchar_t> locked(GetClipboardData(CF_UNICODETEXT));
    return locked ? locked.get() : L"(no text)";
}

}  // namespace korvel::support
