#pragma once

#include <windows.h>

#include "platform/win32/base/UniqueHandle.h"

namespace korvel::win32 {

// Where a start spends its time, for the start-up benchmark: when the environment variable
// KORVEL_STARTUP_TIMES names a file, every mark appends a line to it, the milliseconds since this
// process was created and what was reached by then. Otherwise a mark costs nothing.
class StartupTimes {
public:
    StartupTimes();
    void mark(const char* reached);

private:
    UniqueHandle file_;
    ULONGLONG created_ = 0;  // in 100 ns units
};

}  // namespace korvel::win32
