/*
 * Looks up the system's message for an error code, fills in a path and returns the result as
 * UTF-8.
 */
#include "process/win32/SystemErrorText.h"

#include <windows.h>

#include <array>

#include "platform/win32/base/TextConversion.h"
#include "platform/win32/base/UniqueHandle.h"

namespace korvel::process {

std::string systemErrorText(unsigned long errorCode, const std::string& path) {
    const std::wstring insert = win32::toWide(path);
    // A text may refer to inserts up to %99: each of them is the path.
    std::array<DWORD_PTR, 99> inserts;
    // The entries point into `insert`, which has to live until FormatMessageW returns.
    inserts.fill(reinterpret_cast<DWORD_PTR>(insert.c_str()));
    wchar_t* buffer = nullptr;
    // The system allocates the text itself and stores its address in `buffer`, hence the pointer
    // to a pointer.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ARGUMENT_ARRAY, nullptr,
        errorCode, 0, reinterpret_cast<wchar_t*>(&buffer), 0, reinterpret_cast<va_list*>(inserts.data()));
    const win32::UniqueLocal owned(buffer);
    // Without a message the length is 0, and code 5 reads "Error 5".
    std::wstring text = length ? std::wstring(buffer, length) : L"Error " + std::to_wstring(errorCode);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r')) text.pop_back();
    return win32::toUtf8(text);
}

}  // namespace korvel::process
