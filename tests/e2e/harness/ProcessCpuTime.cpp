#include "harness/ProcessCpuTime.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win32/base/TextConversion.h"
#include "platform/win32/base/UniqueHandle.h"

namespace korvel::e2e {
namespace {

void closeSearch(HANDLE search) { FindClose(search); }
using UniqueSearch = win32::UniqueResource<HANDLE, closeSearch>;

// Where Wine shows the Linux root; absent on Windows.
const std::wstring linuxProcesses = L"Z:\\proc\\";
// Linux counts CPU time in /proc in ticks of 1/100 s on every platform Wine runs on.
constexpr double millisecondsPerTick = 10;

std::string fileText(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::wstring imagePath(HANDLE process) {
    wchar_t path[MAX_PATH];
    DWORD size = MAX_PATH;
    return QueryFullProcessImageNameW(process, 0, path, &size) ? std::wstring(path, size) : std::wstring();
}

// The Linux processes whose first argument, as Wine sets it, is `path`.
std::vector<std::wstring> linuxProcessesOf(const std::wstring& path) {
    std::vector<std::wstring> found;
    WIN32_FIND_DATAW entry{};
    const HANDLE first = FindFirstFileW((linuxProcesses + L"*").c_str(), &entry);
    const UniqueSearch search(first == INVALID_HANDLE_VALUE ? nullptr : first);
    for (BOOL more = search ? TRUE : FALSE; more; more = FindNextFileW(search.get(), &entry)) {
        const std::wstring id = entry.cFileName;
        if (id.find_first_not_of(L"0123456789") != std::wstring::npos) continue;
        const std::string arguments = fileText(linuxProcesses + id + L"\\cmdline");
        // The arguments end with a zero each: the first is the text up to the first zero.
        const std::wstring program = win32::toWide(arguments.c_str());
        if (!program.empty() && lstrcmpiW(program.c_str(), path.c_str()) == 0) found.push_back(id);
    }
    return found;
}

// utime and stime, the 14th and 15th fields of /proc/ID/stat; the 2nd, the name, may hold blanks.
std::optional<double> linuxCpuMilliseconds(const std::wstring& id) {
    const std::string stat = fileText(linuxProcesses + id + L"\\stat");
    const size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    for (int skipped = 3; skipped < 14 && fields >> field; ++skipped) {
    }
    unsigned long long userTicks = 0;
    unsigned long long kernelTicks = 0;
    if (!(fields >> userTicks >> kernelTicks)) return std::nullopt;
    return (userTicks + kernelTicks) * millisecondsPerTick;
}

double milliseconds(const FILETIME& time) {
    return ((static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime) / 10000.0;
}

}  // namespace

std::optional<double> cpuMilliseconds(HANDLE process) {
    if (GetFileAttributesW(linuxProcesses.c_str()) != INVALID_FILE_ATTRIBUTES) {
        const std::vector<std::wstring> ids = linuxProcessesOf(imagePath(process));
        if (ids.size() != 1) return std::nullopt;
        return linuxCpuMilliseconds(ids.front());
    }
    FILETIME created{};
    FILETIME ended{};
    FILETIME kernel{};
    FILETIME user{};
    if (!GetProcessTimes(process, &created, &ended, &kernel, &user)) return std::nullopt;
    return milliseconds(kernel) + milliseconds(user);
}

}  // namespace korvel::e2e
