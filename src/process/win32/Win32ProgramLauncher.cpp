#include "process/win32/Win32ProgramLauncher.h"

#include <windows.h>

#include <shellapi.h>
#include <shlwapi.h>

#include "platform/win32/base/TextConversion.h"
#include "platform/win32/base/UniqueHandle.h"
#include "process/CommandLineWords.h"
#include "process/win32/OpenActionSafety.h"
#include "process/win32/SystemErrorText.h"

namespace korvel::process {

std::optional<std::string> Win32ProgramLauncher::start(const std::string& commandLine) {
    std::wstring line = win32::toWide(commandLine);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
        return systemErrorText(GetLastError(), programWord(commandLine));
    }
    // Never waited for: the program runs on by itself.
    win32::UniqueHandle process(started.hProcess);
    win32::UniqueHandle thread(started.hThread);
    return std::nullopt;
}

FileEditing Win32ProgramLauncher::editFile(const std::string& path) {
    const std::wstring file = win32::toWide(path);
    DWORD length = 0;
    // Asked first: a missing verb is not always an error of ShellExecuteEx, which may fall back on
    // another action of its own choice.
    const bool hasEditVerb = SUCCEEDED(AssocQueryStringW(ASSOCF_NONE, ASSOCSTR_COMMAND,
                                                         PathFindExtensionW(file.c_str()), L"edit", nullptr, &length));
    // The file comes from outside: an open action that runs it is no way to show it.
    if (!hasEditVerb && !openActionIsSafe(file)) return {FileEditing::Outcome::Refused};
    SHELLEXECUTEINFOW execute{};
    execute.cbSize = sizeof execute;
    execute.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    execute.lpVerb = hasEditVerb ? L"edit" : L"open";
    execute.lpFile = file.c_str();
    execute.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&execute)) return {FileEditing::Outcome::Failed, systemErrorText(GetLastError(), path)};
    return {};
}

}  // namespace korvel::process
