/*
 * Makes a temporary file and opens it twice, once for a child process to inherit and write to,
 * once for reading here.
 */
#include "process/win32/PlayerOutputFile.h"

#include <windows.h>

#include <string>

namespace korvel::process {

std::optional<PlayerOutputFile> makePlayerOutputFile() {
    wchar_t folder[MAX_PATH + 1];
    wchar_t name[MAX_PATH + 1];
    if (!GetTempPathW(MAX_PATH + 1, folder) || !GetTempFileNameW(folder, L"kvt", 0, name)) return std::nullopt;
    constexpr DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    const HANDLE playerEnd = CreateFileW(name, GENERIC_WRITE, sharing, &inheritable, CREATE_ALWAYS,
                                         FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (playerEnd == INVALID_HANDLE_VALUE) {
        // No handle exists yet that deletes the file on close, so the empty file GetTempFileNameW
        // made is removed by name.
        DeleteFileW(name);
        return std::nullopt;
    }
    PlayerOutputFile file{win32::UniqueHandle(playerEnd), {}};
    // The sharing has to allow writing and deletion, or this open clashes with the first handle.
    const HANDLE readEnd = CreateFileW(name, GENERIC_READ, sharing, nullptr, OPEN_EXISTING, 0, nullptr);
    if (readEnd == INVALID_HANDLE_VALUE) return std::nullopt;
    file.readEnd.reset(readEnd);
    return file;
}

}  // namespace korvel::process
