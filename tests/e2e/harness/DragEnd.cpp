/*
 * Polls a running drag every 100 ms and closes message boxes in between; get then takes the result
 * out of the future, so each future can be waited for here only once.
 */
#include "harness/DragEnd.h"

#include <gtest/gtest.h>

#include <chrono>

#include "harness/Harness.h"
#include "harness/ProcessWindows.h"
#include "harness/Workspace.h"

namespace korvel::e2e {

DropOutcome waitForDragEnd(std::future<DropOutcome>& drag, DWORD processId) {
    while (drag.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        if (HWND box = shownMessageBox(processId)) {
            ADD_FAILURE() << "unexpected message: " << messageBoxText(box);
            closeMessageBox(box);
            // A box still closing would otherwise be reported again in the next round.
            waitUntil([&] { return !IsWindow(box); });
        }
    }
    return drag.get();
}

}  // namespace korvel::e2e
