#pragma once

#include <optional>
#include <string>

#include "model/Window.h"
#include "process/TraceLines.h"
#include "ui/shared/Direction.h"

namespace korvel::ui {

// The output window as the workflows use it, so that they need not know the window itself.
class CompilerOutput : public Window {
public:
    using Window::Window;

    // Runs `was` and appends its output to `txtOutputs` as it arrives; returns when it has ended.
    virtual void losGehts(const std::string& was) = 0;
    // The exit code of the last run's program, when it ended after its output.
    virtual std::optional<unsigned long> lastExitCode() const = 0;
    // Whether the last run started a program at all.
    virtual bool lastRunStarted() const = 0;
    // Whether the last run was ended before its program ended, by the program's closing.
    virtual bool lastRunCancelled() const = 0;
    // Selects the next or previous error line of the output and opens its file in the editor.
    virtual void goToError(Direction direction) = 0;
    // Appends what the movie of `swfPath` traced after the compiler's output, under a line that
    // names the movie, and comes up with the first line if it is hidden; held back while a run
    // goes on, until it has ended. `playerStart` tells the player starts apart: each one's lines
    // come under a heading of their own, as do lines after a run emptied the text.
    virtual void showTrace(unsigned playerStart, const std::string& swfPath, const process::TraceLines& traced) = 0;
};

}  // namespace korvel::ui
