/*
 * Reads and replaces the player's settings file as raw bytes, with no conversion of its text. Both
 * directions work out the path afresh and open the file only for the length of the call.
 */
#include "platform/win32/services/Win32DebugPlayerConfigFile.h"

#include <windows.h>

#include "platform/win32/base/TextConversion.h"
#include "platform/win32/base/UniqueHandle.h"

namespace korvel::win32 {
namespace {

UniqueHandle openFile(const std::string& path, DWORD access, DWORD sharing, DWORD disposition) {
    HANDLE file =
        CreateFileW(toWide(path).c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    // UniqueHandle counts only null as empty, so the failure value is turned into null for callers
    // to test.
    return UniqueHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

}  // namespace

std::string Win32DebugPlayerConfigFile::path() const {
    std::wstring profile(GetEnvironmentVariableW(L"USERPROFILE", nullptr, 0), L'\0');
    // The first call counts the ending null and this one does not: for a ten-character profile
    // path they give 11 and 10, and the resize drops the null.
    profile.resize(GetEnvironmentVariableW(L"USERPROFILE", profile.data(), static_cast<DWORD>(profile.size())));
    return toUtf8(profile) + "\\mm.cfg";
}

std::optional<std::string> Win32DebugPlayerConfigFile::read() const {
    // Shared every way: a running player may have it open.
    const UniqueHandle file =
        openFile(path(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
    if (!file) return std::nullopt;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size)) return std::nullopt;
    std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    // An empty file skips the read and gives an empty string, which callers can tell from the
    // nullopt of a failure.
    if (!bytes.empty() && !ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr)) {
        return std::nullopt;
    }
    bytes.resize(read);
    return bytes;
}

bool Win32DebugPlayerConfigFile::write(const std::string& bytes) {
    // CREATE_ALWAYS empties an existing file at once, so its old contents are gone even if the
    // write then fails.
    const UniqueHandle file = openFile(path(), GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
    if (!file) return false;
    DWORD written = 0;
    return WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

}  // namespace korvel::win32
