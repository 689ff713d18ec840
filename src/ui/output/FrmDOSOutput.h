#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/output/ErrorLines.h"
#include "ui/output/ErrorWordScanner.h"
#include "ui/output/EscapeSequenceStripper.h"
#include "ui/shared/CompilerOutput.h"

namespace korvel::process {
class DOSOutputs;
}

namespace korvel::ui {

class Module1;
struct Services;

// The compiler output window: runs a command line and shows what it prints.
class FrmDOSOutput : public CompilerOutput {
public:
    FrmDOSOutput(WindowHost* host, const Services& services, Module1& module1);
    ~FrmDOSOutput() override;

    void losGehts(const std::string& was) override;
    std::optional<unsigned long> lastExitCode() const override;
    // A started program always raises at least the final empty piece, a failed start none.
    bool lastRunStarted() const override { return lastRunStarted_; }
    bool lastRunCancelled() const override { return lastRunCancelled_; }
    void goToError(Direction direction) override;
    void showTrace(unsigned playerStart, const std::string& swfPath, const process::TraceLines& traced) override;

private:
    void onLoad();
    void onQueryUnload(bool& keep);
    void onUnload();
    void onResize();
    void ReceiveOutputs(const std::string& piece);
    void followTheEnd();

    // The menu's text sizes: the chosen one ticked, kept in the store (TextSizes.cpp).
    void wireTextSizes();
    void chooseTextSize(std::string_view item, double points);
    void restoreTextSize();
    void storeTextSize();

    // Error lines of the output: drawn as links, opened in the user's editor (ErrorLinks.cpp).
    void wireErrorLinks();
    void errorKeyDown(int keyCode, int shift);
    void openErrorAt(size_t position);

    // The movie's trace lines after the compiler's output (TraceOutput.cpp).
    struct HeldTrace {
        unsigned playerStart;
        std::string swfPath;
        process::TraceLines traced;
    };
    void appendTrace(unsigned playerStart, const std::string& swfPath, const process::TraceLines& traced);
    void appendHeldTrace();

    const Services& services_;
    Module1& module1_;
    Control& txtOutputs_;
    // Shared with a run in progress, so that closing the window from a message box that the
    // runner shows cannot release it under that run.
    std::shared_ptr<process::DOSOutputs> objDOS;
    ErrorWordScanner errorScanner_;
    EscapeSequenceStripper escapeStripper_;
    size_t followedLength_ = 0;  // the text's length when it last changed
    // The player start whose heading the text holds, none since a run emptied it.
    std::optional<unsigned> headedPlayerStart_;
    std::vector<HeldTrace> heldTrace_;  // what arrived while a run went on
    bool lastRunStarted_ = false;
    bool lastRunCancelled_ = false;
    bool running_ = false;
    // Korvel's current folder when the last run started, which the compiler ran in: its relative
    // paths are read against it.
    std::string runFolder_;
};

}  // namespace korvel::ui
