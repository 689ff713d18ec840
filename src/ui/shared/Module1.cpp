/*
 * Keeps the state the windows share and carries each change of it to their controls. The setters
 * store a switch and then refresh its display in the windows.
 */
#include "ui/shared/Module1.h"

#include "pipeline/CommandLine.h"
#include "pipeline/InputChecks.h"
#include "ui/shared/PlayerButtons.h"
#include "ui/shared/SwitchItems.h"

namespace korvel::ui {

Module1::Module1(const Services& services, ProgramWindows& windows)
    : services_(services), windows_(windows), saveWatch_(services, windows, *this) {}

std::string Module1::buildCommandLine() {
    Window& form = windows_.form1();
    commandLine = pipeline::composeCommandLine(form);
    form["textK"].setText(commandLine);
    return commandLine;
}

// The result is kept for reportInputError, which picks its message by it.
void Module1::checkInputs() { inputState = pipeline::inputStateOf(windows_.form1()); }

std::int16_t Module1::checkPlayerPath(std::int16_t version) const {
    return pipeline::unusablePlayer(windows_.form1(), version);
}

void Module1::setCompileMode(bool openOnly) {
    // Its click handler calls back here with the same mode; that inner call finds the box set.
    windows_.form1()["checkNoCompile"].setValue(openOnly ? 1 : 0);
    showPlayerButtons(windows_.miniBar(), openOnly);
    showPlayerButtons(windows_.form1(), openOnly);
    // The mode is the reverse of the box: openOnly true sets the box to 1 and compileMode to
    // false.
    compileMode = !openOnly;
}

void Module1::setCompileOnSave(bool on) {
    // Stored before showSwitches, which hands this object to the ticking code.
    compileOnSave = on;
    showSwitches();
    followSources();
}

void Module1::setClosePreviousMovie(bool on) {
    closePreviousMovie = on;
    showSwitches();
}

void Module1::showSwitches() {
    tickSwitchItems(windows_.form1(), *this);
    // The output window is ticked only if it already exists.
    if (Window* output = windows_.frmDOSOutput.existing()) tickSwitchItems(*output, *this);
}

}  // namespace korvel::ui
