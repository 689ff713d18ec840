/*
 * Ties three window slots to one shared module; the slots' factories capture this object's
 * address, so it must not be copied or moved.
 */
#pragma once

#include "model/WindowSlot.h"
#include "ui/shared/CompilerOutput.h"
#include "ui/shared/Module1.h"
#include "ui/shared/ProgramWindows.h"
#include "ui/shared/Services.h"

namespace korvel::app {

// The program's windows and the pipeline state they share.
class Program {
public:
    Program(ui::WindowHost* host, const ui::Services& services);

    ui::WindowSlot<ui::Window> form1;
    ui::WindowSlot<ui::Window> miniBar;
    ui::WindowSlot<ui::CompilerOutput> frmDOSOutput;
    // Built from the slots, so it stays declared after them: members are initialised in
    // declaration order.
    ui::ProgramWindows windows;
    ui::Module1 module1;

private:
    ui::WindowHost* host_;
    ui::Services services_;
};

}  // namespace korvel::app
