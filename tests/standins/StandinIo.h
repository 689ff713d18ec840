#pragma once

#include <windows.h>

#include <fstream>
#include <string>
#include <string_view>

namespace standin {

// Unbuffered, so that what goes to standard output and standard error keeps its order.
inline void write(DWORD stream, std::string_view bytes) {
    DWORD written = 0;
    WriteFile(GetStdHandle(stream), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

inline std::wstring environment(const wchar_t* name) {
    std::wstring value(32767, L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size())));
    return value;
}

inline std::string toUtf8(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), length, nullptr, nullptr);
    return text;
}

// Starts this program again with `arguments`, sharing this one's standard output and error;
// the new process's id, 0 when it could not be started.
inline DWORD startCopySharingOutput(const std::wstring& arguments) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring commandLine = L"\"" + std::wstring(self) + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started)) {
        return 0;
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return started.dwProcessId;
}

// Appends this program's whole command line as one UTF-8 line to the file named by
// KORVEL_STANDIN_LOG, when that is set.
inline void logCommandLine() {
    const std::wstring logPath = environment(L"KORVEL_STANDIN_LOG");
    if (logPath.empty()) return;
    std::ofstream log(logPath.c_str(), std::ios::binary | std::ios::app);
    log << toUtf8(GetCommandLineW()) << '\n';
}

}  // namespace standin
