/*
 * Opens the benchmark's file once, in the constructor, and appends one line to it for each mark.
 * An empty file_ is what switches marking off.
 */
#include "platform/win32/base/StartupTimes.h"

#include <cstdio>

namespace korvel::win32 {
namespace {

ULONGLONG asNumber(const FILETIME& time) {
    return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

}  // namespace

StartupTimes::StartupTimes() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"KORVEL_STARTUP_TIMES", path, MAX_PATH);
    // Zero means the variable is unset or empty; a path that does not fit gives the size it needs
    // instead.
    if (length == 0 || length >= MAX_PATH) return;
    // With append access alone, each write lands at the file's end, so earlier runs keep their
    // lines.
    const HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    file_.reset(file);
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    created_ = asNumber(created);
}

void StartupTimes::mark(const char* reached) {
    if (!file_) return;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    char line[128];
    // 10,000 units of 100 ns make a millisecond: a difference of 1,234,567 is written as 123.5.
    const int length = std::snprintf(line, sizeof line, "%.1f\t%s\n", (asNumber(now) - created_) / 10000.0, reached);
    DWORD written = 0;
    if (length > 0) WriteFile(file_.get(), line, static_cast<DWORD>(length), &written, nullptr);
}

}  // namespace korvel::win32
