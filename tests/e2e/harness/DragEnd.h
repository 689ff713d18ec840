#pragma once

#include <windows.h>

#include <future>

#include "harness/OleDrag.h"

namespace korvel::e2e {

// Waits for a drag that runs in another thread to end. A message box of the process that holds
// the drop up was not expected: it fails the test and is answered so that the drag can end.
DropOutcome waitForDragEnd(std::future<DropOutcome>& drag, DWORD processId);

}  // namespace korvel::e2e
