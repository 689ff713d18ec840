/*
 * Ties the windows to the pipeline's shared state: it composes the command line, stores the
 * outcome of the input checks and switches between compiling and only opening. The checks and the
 * composing are done by free functions that take the main window.
 */
#include "pipeline/Module1.h"

#include "pipeline/CommandLine.h"
#include "pipeline/InputChecks.h"
#include "ui/PlayerButtons.h"
#include "ui/launchbar/MiniBar.h"
#include "ui/main/Form1.h"

namespace korvel::pipeline {

Module1::Module1(const app::Services& services, ui::ProgramWindows& windows)
    : services_(services), windows_(windows) {}

std::string Module1::buildCommandLine() {
    ui::Form1& form = windows_.form1();
    commandLine = composeCommandLine(form);
    // Later edits of the fields reach neither copy until the next call.
    form["textK"].setText(commandLine);
    return commandLine;
}

// Stores the code that reportInputError later reads.
void Module1::checkInputs() { inputState = inputStateOf(windows_.form1()); }

std::int16_t Module1::checkPlayerPath(std::int16_t version) const {
    return unusablePlayer(windows_.form1(), version);
}

void Module1::setCompileMode(bool openOnly) {
    // Its click handler calls back here with the same mode; that inner call finds the box set.
    windows_.form1()["checkNoCompile"].setValue(openOnly ? 1 : 0);
    ui::showPlayerButtons(windows_.miniBar(), openOnly);
    ui::showPlayerButtons(windows_.form1(), openOnly);
    compileMode = !openOnly;
}

}  // namespace korvel::pipeline
