#pragma once

#include <windows.h>

#include <optional>

namespace korvel::e2e {

// The CPU time, user and kernel, that another process has used so far, in milliseconds; nothing
// when it cannot be told. Under Wine GetProcessTimes gives no real figure for another process, so
// there it is read from Linux's /proc, where Wine names each process by its program's path.
std::optional<double> cpuMilliseconds(HANDLE process);

}  // namespace korvel::e2e
