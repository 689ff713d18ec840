/*
 * Answers both questions from one attribute lookup with three outcomes: folder, file, or nothing
 * that can be reached.
 */
#include "platform/win32/services/Win32FileExistence.h"

#include <windows.h>

#include <optional>

#include "platform/win32/base/TextConversion.h"

namespace korvel::win32 {
namespace {

std::optional<bool> isFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(toWide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

// An empty optional equals neither true nor false, so a path whose lookup failed is neither a file
// nor a folder.
bool Win32FileExistence::fileExists(const std::string& path) const { return isFolder(path) == false; }

bool Win32FileExistence::folderExists(const std::string& path) const { return isFolder(path) == true; }

}  // namespace korvel::win32
