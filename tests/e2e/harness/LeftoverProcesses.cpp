/*
 * Walks a process snapshot, terminates the processes that belong neither to the system nor to this
 * program, and collects their names. A process is judged by its image path against the Windows
 * folder, except for console hosts, which are judged by their parent.
 */
#include "harness/LeftoverProcesses.h"

#include <windows.h>

#include "harness/ProcessList.h"
#include "platform/win32/base/UniqueHandle.h"

namespace korvel::e2e {
namespace {

std::wstring windowsFolder() {
    wchar_t folder[MAX_PATH];
    const UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
    return std::wstring(folder, length < MAX_PATH ? length : 0) + L"\\";
}

std::wstring programFile(HANDLE process) {
    wchar_t path[32768];
    DWORD length = static_cast<DWORD>(std::size(path));
    return QueryFullProcessImageNameW(process, 0, path, &length) ? std::wstring(path, length) : std::wstring();
}

bool sameIgnoringCase(const wchar_t* one, const wchar_t* other) {
    return CompareStringOrdinal(one, -1, other, -1, TRUE) == CSTR_EQUAL;
}

bool startsWithIgnoringCase(const std::wstring& text, const std::wstring& start) {
    return text.size() >= start.size() &&
           CompareStringOrdinal(text.c_str(), static_cast<int>(start.size()), start.c_str(),
                                static_cast<int>(start.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

std::vector<std::wstring> endProcessesLeftByTheCases() {
    std::vector<std::wstring> ended;
    const std::wstring systemFolder = windowsFolder();
    forEachProcess([&](const PROCESSENTRY32W& entry) {
        if (entry.th32ProcessID == GetCurrentProcessId() || entry.th32ProcessID == 0) return;
        const win32::UniqueHandle process(
            OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE, FALSE, entry.th32ProcessID));
        // A process that cannot be opened with these rights is left running and is not reported.
        if (!process) return;
        // A console host is started by the program whose console it holds; one of another program
        // than this one outlived a console program of the cases (Wine does not always end it).
        const bool casesConsoleHost = sameIgnoringCase(entry.szExeFile, L"conhost.exe") &&
                                      entry.th32ParentProcessID != GetCurrentProcessId();
        const std::wstring program = programFile(process.get());
        // An unreadable path comes back empty and spares the process, as nothing shows that it
        // lies outside the Windows folder.
        if (!casesConsoleHost && (program.empty() || startsWithIgnoringCase(program, systemFolder))) return;
        if (TerminateProcess(process.get(), 1)) {
            // TerminateProcess only starts the ending, so wait up to five seconds for it to
            // finish.
            WaitForSingleObject(process.get(), 5000);
            ended.push_back(entry.szExeFile);
        }
    });
    return ended;
}

}  // namespace korvel::e2e
