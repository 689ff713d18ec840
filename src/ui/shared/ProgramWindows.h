#pragma once

#include "model/WindowSlot.h"
#include "ui/shared/CompilerOutput.h"

namespace korvel::ui {

// The program's three windows as they refer to each other: by their controls and lifecycle, and
// the output window by its run; no window includes another.
struct ProgramWindows {
    WindowSlot<Window>& form1;
    WindowSlot<Window>& miniBar;
    WindowSlot<CompilerOutput>& frmDOSOutput;
};

}  // namespace korvel::ui
