#pragma once

#include "ui/model/WindowSlot.h"

namespace korvel::ui {

class Form1;
class MiniBar;
class FrmDOSOutput;

// The program's three windows, each referred to by the others.
struct ProgramWindows {
    WindowSlot<Form1>& form1;
    WindowSlot<MiniBar>& miniBar;
    WindowSlot<FrmDOSOutput>& frmDOSOutput;
};

}  // namespace korvel::ui
