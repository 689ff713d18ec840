#pragma once

#include <cstdint>
#include <string>

#include "app/Services.h"
#include "ui/ProgramWindows.h"

namespace korvel::pipeline {

// The pipeline's module-level state and procedures, shared by the windows.
class Module1 {
public:
    Module1(const app::Services& services, ui::ProgramWindows& windows);

    std::string commandLine;      // the last composed MTASC command line
    std::int16_t inputState = 0;  // 0 when compiler, source and SWF target look right
    bool compileMode = false;     // true: compile before opening
    bool compileFailed = false;   // the last compile printed "error"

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

private:
    // A report's routing: the message, then the main window in front on the faulty field's tab.
    void report(const std::string& message, int tab);
    void startPlayer(std::int16_t version, const std::string& swfPath);
    bool compile();

    const app::Services& services_;
    ui::ProgramWindows& windows_;
};

}  // namespace korvel::pipeline
