#pragma once

#include <windows.h>

#include <optional>

#include "platform/win32/base/UniqueHandle.h"

namespace korvel::process {

// A pipe for a child's output. The read end stays with the runner, for overlapped reads that it
// can wait on together with the child and the thread's messages; it is not inherited, as a process
// the child leaves behind that held it too would keep the pipe from ever breaking, and block on it
// for good once it is full. The write end is inheritable and blocking, as a console program
// expects of its standard output.
struct OutputPipe {
    win32::UniqueHandle readEnd;
    win32::UniqueHandle writeEnd;
};

// Nothing, with the system's error as the last error, when no pipe could be made.
std::optional<OutputPipe> makeOutputPipe(SECURITY_ATTRIBUTES& inheritable);

}  // namespace korvel::process
