// The plainest reader of a child's output, the baseline of the output benchmarks: runs the command
// line that follows its own name with standard output and standard error on one anonymous pipe,
// reads the pipe with blocking reads of 64 KB until it ends, and does nothing with the bytes.
//   pipe_reader PROGRAM ARGUMENTS...
#include <windows.h>

#include <string>
#include <string_view>

namespace {

// The command line after this program's own name, which may be quoted.
std::wstring childCommandLine() {
    const std::wstring_view line = GetCommandLineW();
    size_t at = 0;
    for (bool quoted = false; at < line.size() && (quoted || line[at] != L' '); ++at) {
        if (line[at] == L'"') quoted = !quoted;
    }
    while (at < line.size() && line[at] == L' ') ++at;
    return std::wstring(line.substr(at));
}

}  // namespace

int main() {
    SECURITY_ATTRIBUTES security{sizeof security, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &security, 0)) return 1;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION started{};
    std::wstring commandLine = childCommandLine();
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr, nullptr,
                        &startup, &started)) {
        return 1;
    }
    CloseHandle(started.hThread);
    CloseHandle(writeEnd);
    static char block[64 * 1024];
    DWORD bytesRead = 0;
    while (ReadFile(readEnd, block, sizeof block, &bytesRead, nullptr) && bytesRead > 0) {
    }
    WaitForSingleObject(started.hProcess, INFINITE);
    CloseHandle(started.hProcess);
    CloseHandle(readEnd);
    return 0;
}
