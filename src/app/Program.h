#pragma once

#include "pipeline/Module1.h"
#include "ui/main/Form1.h"
#include "ui/model/WindowSlot.h"

namespace korvel::app {

// The program's windows and the pipeline state they share.
class Program {
public:
    explicit Program(ui::WindowHost* host);

    ui::WindowSlot<ui::Form1> form1;
    pipeline::Module1 module1;

private:
    ui::WindowHost* host_;
};

}  // namespace korvel::app
