#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/shared/ProgramWindows.h"
#include "ui/shared/Services.h"

namespace korvel::ui {

// The pipeline's module-level state and procedures, shared by the windows.
class Module1 {
public:
    Module1(const Services& services, ProgramWindows& windows);

    std::string commandLine;      // the last composed MTASC command line
    std::int16_t inputState = 0;  // 0 when compiler, source and SWF target look right
    bool compileMode = false;     // true: compile before opening
    bool compileFailed = false;   // the last compile printed "error"
    bool cmdState = false;        // carried from run to run in the settings; nothing else uses it

    // Composes the command line into `commandLine` and the hidden `textK`.
    std::string buildCommandLine();

    void checkInputs();
    std::int16_t checkPlayerPath(std::int16_t version) const;
    void reportInputError();
    void reportPlayerError(std::int16_t version);

    void compileAndOpen(std::int16_t version);
    void openInPlayer(std::int16_t version);
    void openDroppedSwf(std::int16_t version, const std::string& path);
    // true selects open-only mode, false compile mode; swaps the visible buttons.
    void setCompileMode(bool openOnly);

    // Arms the main window's shortcut timer.
    void setTimer();
    // The shortcut action: compile (unless open-only) and open in the shortcut player.
    void keysSenden();
    // A file the program was started with, or that a second start handed over: a source file goes
    // into the source field and the shortcut action runs, as Ctrl+Return does; a SWF file opens in
    // the shortcut player, as a drop on the launch bar does. Any other file is left alone.
    void openGivenFile(const std::string& path);
    // The shortcut keys of the main and the output window: F5 with any modifiers arms the
    // timer, Ctrl+Return alone runs the action at once.
    void shortcutKeyDown(int keyCode, int shift);
    // The error keys of every window, as build results go in editors: F4 the output's next error,
    // Shift+F4 the one before, with the output window brought up.
    void errorKeyDown(int keyCode, int shift);
    // While a compile runs the windows keep answering, but every action asked for is ignored:
    // the workflow goes on with the run's result alone.
    bool compiling() const { return compiling_; }

private:
    // The options window's tabs that reports bring to the front: the one with the compiler,
    // source and SWF target fields, and the one with the Flash Player paths and the open-only
    // SWF file.
    static constexpr int pathsTab = 0;
    static constexpr int playersTab = 3;

    // A report's routing: the message, then the main window in front on the faulty field's tab,
    // with the focus in that field.
    void report(const std::string& message, int tab, const std::string& field);
    void startPlayer(std::int16_t version, const std::string& swfPath);
    // The player version chosen for the shortcut action, or nothing when none is chosen.
    std::optional<std::int16_t> shortcutPlayer() const;
    bool compile();

    const Services& services_;
    ProgramWindows& windows_;
    bool compiling_ = false;
};

}  // namespace korvel::ui
