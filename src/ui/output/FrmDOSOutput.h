#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/model/Window.h"
#include "ui/model/WindowSlot.h"
#include "ui/output/ErrorWordScanner.h"

namespace korvel::app {
struct Services;
}
namespace korvel::pipeline {
class Module1;
}
namespace korvel::process {
class DOSOutputs;
}

namespace korvel::ui {

class Form1;

// The compiler output window: runs a command line and shows what it prints.
class FrmDOSOutput : public Window {
public:
    FrmDOSOutput(WindowHost* host, const app::Services& services, pipeline::Module1& module1,
                 WindowSlot<Form1>& form1);
    ~FrmDOSOutput() override;

    // Runs `was` and appends its output to `txtOutputs` as it arrives; returns when it has ended.
    void losGehts(const std::string& was);
    // The exit code of the last run's program, when it ended after its output.
    std::optional<unsigned long> lastExitCode() const;
    // Whether the last run started a program at all: a started one always raises at least the
    // final empty piece, a failed start raises none.
    bool lastRunStarted() const { return lastRunStarted_; }

private:
    void onLoad();
    void onUnload();
    void onResize();
    void ReceiveOutputs(const std::string& piece);

    const app::Services& services_;
    pipeline::Module1& module1_;
    WindowSlot<Form1>& form1_;
    // Shared with a run in progress, so that closing the window from a message box that the
    // runner shows cannot release it under that run.
    std::shared_ptr<process::DOSOutputs> objDOS;
    ErrorWordScanner errorScanner_;
    bool lastRunStarted_ = false;
};

}  // namespace korvel::ui
