#pragma once

#include <windows.h>

namespace korvel::process {

// Asks the program of `processId` to close its shown top-level windows, as a click on their close
// boxes does: a close message posted to each, so that the program ends as it chooses.
void closeWindowsOf(DWORD processId);

}  // namespace korvel::process
