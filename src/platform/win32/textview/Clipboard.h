#pragma once

#include <windows.h>

#include <string_view>

namespace korvel::win32 {

// Puts `text` on the clipboard as Unicode text, a NUL in it as U+2400 SYMBOL FOR NULL; false when
// the clipboard could not be had.
bool copyToClipboard(HWND owner, std::wstring_view text);

}  // namespace korvel::win32
