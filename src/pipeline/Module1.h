#pragma once

#include <cstdint>
#include <string>

#include "ui/model/WindowSlot.h"

namespace korvel::ui {
class Form1;
}

namespace korvel::pipeline {

// The pipeline's module-level state and procedures, shared by the windows.
class Module1 {
public:
    explicit Module1(ui::WindowSlot<ui::Form1>& form1);

    std::string commandLine;      // the last composed MTASC command line
    std::int16_t inputState = 0;  // 0 when compiler, source and SWF target look right
    bool compileMode = false;     // true: compile before opening
    bool compileFailed = false;   // the last compile printed "error"

    // Composes the command line into `commandLine` and the hidden `textK`.
    std::string buildCommandLine();
    // true selects open-only mode, false compile mode; swaps the visible buttons.
    void setCompileMode(bool openOnly);

private:
    ui::WindowSlot<ui::Form1>& form1_;
};

}  // namespace korvel::pipeline
