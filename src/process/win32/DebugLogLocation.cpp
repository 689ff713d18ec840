#include "process/win32/DebugLogLocation.h"

#include <windows.h>

#include "platform/win32/base/TextConversion.h"
#include "platform/win32/base/UniqueHandle.h"
#include "process/DebugPlayerConfig.h"

namespace korvel::process {
namespace {

// A settings file of a few lines: what is longer is not read.
constexpr DWORD mostConfigBytes = 64 * 1024;

std::wstring environment(const wchar_t* name) {
    std::wstring value(32767, L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size())));
    return value;
}

std::string fileText(const std::wstring& path) {
    const HANDLE opened =
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return {};
    const win32::UniqueHandle file(opened);
    std::string text(mostConfigBytes, '\0');
    DWORD bytesRead = 0;
    if (!ReadFile(file.get(), text.data(), mostConfigBytes, &bytesRead, nullptr)) return {};
    text.resize(bytesRead);
    // Written by hand in UTF-8, or in the ANSI code page as the players of its time read it.
    const bool utf8 =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), nullptr, 0) > 0;
    return utf8 || text.empty() ? text : win32::ansiToUtf8(text);
}

}  // namespace

std::wstring debugLogFile() {
    const std::wstring profile = environment(L"USERPROFILE");
    const std::string config = profile.empty() ? std::string() : fileText(profile + L"\\mm.cfg");
    return win32::toWide(debugLogPath(config, win32::toUtf8(environment(L"APPDATA"))));
}

}  // namespace korvel::process
