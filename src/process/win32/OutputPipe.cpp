#include "process/win32/OutputPipe.h"

#include <string>

namespace korvel::process {
namespace {

// What the child may write ahead of the reader before its writes wait: one read's worth.
constexpr DWORD bufferBytes = 64 * 1024;

// Unique on the machine: the process's id, and a clock reading fine enough that no two pipes of
// one process share it.
std::wstring uniquePipeName() {
    LARGE_INTEGER ticks{};
    QueryPerformanceCounter(&ticks);
    return L"\\\\.\\pipe\\Korvel-output-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::to_wstring(ticks.QuadPart);
}

}  // namespace

std::optional<OutputPipe> makeOutputPipe(SECURITY_ATTRIBUTES& inheritable) {
    const std::wstring name = uniquePipeName();
    OutputPipe pipe;
    // The first and only instance, so that a pipe someone else made under that name is never
    // the one written to; its default security lets no other account write to it.
    const HANDLE readEnd = CreateNamedPipeW(
        name.c_str(), PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 0, bufferBytes, 0, nullptr);
    if (readEnd == INVALID_HANDLE_VALUE) return std::nullopt;
    pipe.readEnd.reset(readEnd);
    const HANDLE writeEnd = CreateFileW(name.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, 0, &inheritable,
                                        OPEN_EXISTING, 0, nullptr);
    if (writeEnd == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        pipe.readEnd.reset();
        SetLastError(error);
        return std::nullopt;
    }
    pipe.writeEnd.reset(writeEnd);
    return pipe;
}

}  // namespace korvel::process
