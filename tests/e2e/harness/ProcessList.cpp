/*
 * Walks a Toolhelp snapshot of the running processes and hands each entry to a callback; the
 * search by file name is built on that walk.
 */
#include "harness/ProcessList.h"

#include "platform/win32/base/UniqueHandle.h"

namespace korvel::e2e {

void forEachProcess(const std::function<void(const PROCESSENTRY32W&)>& visit) {
    const HANDLE listing = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    // Failure is INVALID_HANDLE_VALUE, not null, so it is tested before the handle gets an owner.
    if (listing == INVALID_HANDLE_VALUE) return;
    const win32::UniqueHandle snapshot(listing);
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless dwSize is set beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry)) {
        visit(entry);
    }
}

std::vector<DWORD> processesNamed(const std::wstring& fileName) {
    std::vector<DWORD> found;
    forEachProcess([&](const PROCESSENTRY32W& entry) {
        if (lstrcmpiW(entry.szExeFile, fileName.c_str()) == 0) found.push_back(entry.th32ProcessID);
    });
    return found;
}

}  // namespace korvel::e2e
