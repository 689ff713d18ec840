/*
 * Reads the process's current directory as UTF-8.
 */
#include "platform/win32/services/Win32WorkingFolder.h"

#include <windows.h>

#include "platform/win32/base/TextConversion.h"

namespace korvel::win32 {

std::string Win32WorkingFolder::current() const {
    // Called without a buffer it returns the size including the NUL, afterwards the length without
    // it.
    std::wstring folder(GetCurrentDirectoryW(0, nullptr), L'\0');
    folder.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
    return toUtf8(folder);
}

}  // namespace korvel::win32
