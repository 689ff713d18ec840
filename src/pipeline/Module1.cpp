#include "pipeline/Module1.h"

#include "pipeline/CommandLine.h"
#include "pipeline/InputChecks.h"
#include "ui/launchbar/MiniBar.h"
#include "ui/main/Form1.h"

namespace korvel::pipeline {

Module1::Module1(const app::Services& services, ui::ProgramWindows& windows)
    : services_(services), windows_(windows) {}

std::string Module1::buildCommandLine() {
    ui::Form1& form = windows_.form1();
    commandLine = composeCommandLine(form);
    form["textK"].setText(commandLine);
    return commandLine;
}

void Module1::checkInputs() { inputState = inputStateOf(windows_.form1()); }

std::int16_t Module1::checkPlayerPath(std::int16_t version) const {
    return unusablePlayer(windows_.form1(), version);
}

void Module1::setCompileMode(bool openOnly) {
    // Its click handler calls back here with the same mode; that inner call finds the box set.
    windows_.form1()["checkNoCompile"].setValue(openOnly ? 1 : 0);
    for (ui::Window* window : {static_cast<ui::Window*>(&windows_.miniBar()),
                               static_cast<ui::Window*>(&windows_.form1())}) {
        for (const char* version : {"6", "7", "8"}) {
            (*window)[std::string("open") + version].setVisible(!openOnly);
            (*window)[std::string("openPlayer") + version].setVisible(openOnly);
        }
    }
    compileMode = !openOnly;
}

}  // namespace korvel::pipeline
