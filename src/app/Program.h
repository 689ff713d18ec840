#pragma once

#include "app/Services.h"
#include "pipeline/Module1.h"
#include "ui/ProgramWindows.h"
#include "ui/launchbar/MiniBar.h"
#include "ui/main/Form1.h"
#include "ui/model/WindowSlot.h"
#include "ui/output/FrmDOSOutput.h"

namespace korvel::app {

// The program's windows and the pipeline state they share.
class Program {
public:
    Program(ui::WindowHost* host, const Services& services);

    ui::WindowSlot<ui::Form1> form1;
    ui::WindowSlot<ui::MiniBar> miniBar;
    ui::WindowSlot<ui::FrmDOSOutput> frmDOSOutput;
    ui::ProgramWindows windows;
    pipeline::Module1 module1;

private:
    ui::WindowHost* host_;
    Services services_;
};

}  // namespace korvel::app
