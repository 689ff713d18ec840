#pragma once

#include <windows.h>

#include "harness/DragData.h"

namespace korvel::e2e {

struct DropOutcome {
    HRESULT result;  // of DoDragDrop: DRAGDROP_S_DROP when the data was dropped
    DWORD effect;    // what the target reported back
};

// Drags `data` from this process onto the middle of `target` with real mouse input and drops it
// there once `target` has registered for drops, offering copy, move and link as the file manager
// does. Runs in the calling thread (which becomes a single-threaded apartment for the time) and
// returns when the drag has ended; a target that shows a message box from its drop handler holds
// it up until the box is answered.
DropOutcome dragAndDrop(const DragData& data, HWND target);

}  // namespace korvel::e2e
