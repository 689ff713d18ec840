#include "harness/BellCounter.h"

#include <windows.h>

#include <fstream>

#include "harness/Environment.h"
#include "harness/Harness.h"
#include "platform/win32/base/TextConversion.h"

namespace korvel::e2e {
namespace {

// Wine's own export: the Unix path of a Windows path, allocated on the process heap.
std::string unixPathOf(const std::wstring& windowsPath) {
    using Converter = char*(CDECL*)(const wchar_t*);
    // Through the generic function type, which any function pointer may be cast to and from.
    const FARPROC exported = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name");
    const auto convert = reinterpret_cast<Converter>(reinterpret_cast<void (*)()>(exported));
    if (!convert) return {};
    char* converted = convert(windowsPath.c_str());
    if (!converted) return {};
    std::string path = converted;
    HeapFree(GetProcessHeap(), 0, converted);
    return path;
}

}  // namespace

BellCounter::BellCounter() {
    const std::wstring counter = environmentVariable(L"KORVEL_BELL_COUNTER");
    if (counter.empty()) {
        problem_ = "KORVEL_BELL_COUNTER names no bell counter";
        return;
    }
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    countFile_ = std::wstring(temp) + L"korvel bells " + std::to_wstring(GetCurrentProcessId()) + L".txt";
    DeleteFileW(countFile_.c_str());
    const std::string unixCountFile = unixPathOf(countFile_);
    if (unixCountFile.empty()) {
        problem_ = "no Unix path for the count file";
        return;
    }
    std::wstring commandLine = L"\"" + counter + L"\" \"" + win32::toWide(unixCountFile) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // A Unix program gives no process handle back; its first count says that it listens.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started)) {
        problem_ = "the bell counter " + win32::toUtf8(counter) + " did not start";
        return;
    }
    if (!waitUntil([&] { return bells() == 0; })) problem_ = "the bell counter does not listen";
}

BellCounter::~BellCounter() {
    if (!countFile_.empty()) DeleteFileW(countFile_.c_str());
}

int BellCounter::bells() const {
    std::ifstream file(countFile_.c_str());
    int count = -1;
    return file >> count ? count : -1;
}

}  // namespace korvel::e2e
