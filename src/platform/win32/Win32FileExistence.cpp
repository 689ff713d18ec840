/*
 * Looks up the path's attributes without opening it; a directory counts as no file, as does a path
 * whose attributes cannot be read.
 */
#include "platform/win32/Win32FileExistence.h"

#include <windows.h>

#include "platform/win32/base/TextConversion.h"

namespace korvel::win32 {

bool Win32FileExistence::fileExists(const std::string& path) const {
    const DWORD attributes = GetFileAttributesW(toWide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace korvel::win32
