#pragma once

#include <string>
#include <vector>

namespace korvel::e2e {

// Ends every process that is neither this program nor one of the system's own (a program in the
// Windows folder, but for the console hosts of other programs): whatever the cases started and
// left running, which would keep the desktop they run in, and with it the whole run, waiting.
// The names of the programs it ended.
std::vector<std::wstring> endProcessesLeftByTheCases();

}  // namespace korvel::e2e
