#include <cstdio>
#include <string>

#include "pipeline/CommandLine.h"
#include "pipeline/FieldPath.h"
#include "pipeline/InputChecks.h"
#include "ui/shared/Module1.h"

namespace korvel::ui {
namespace {

// A crash ends the compiler with the system's status code (0xC0000005 for an access violation),
// which only reads as such in hexadecimal; ordinary codes stay decimal.
std::string exitCodeText(unsigned long code) {
    constexpr unsigned long firstErrorStatus = 0xC0000000;
    if (code < firstErrorStatus) return std::to_string(code);
    char digits[19];
    std::snprintf(digits, sizeof digits, "0x%08lX", code);
    return digits;
}

}  // namespace

void Module1::compileAndOpen(std::int16_t version) {
    if (compiling_) return;
    if (inputState >= 1 && inputState <= 3) {
        reportInputError();
        return;
    }
    if (checkPlayerPath(version) != 0) {
        reportPlayerError(version);
        return;
    }
    buildCommandLine();
    if (!compile()) return;
    startPlayer(version, pipeline::swfTarget(windows_.form1()));
}

bool Module1::compile() {
    compileFailed = false;
    CompilerOutput& output = windows_.frmDOSOutput();
    Control& outputs = output["txtOutputs"];
    outputs.setText("");
    compiling_ = true;
    output.losGehts(commandLine);
    compiling_ = false;
    // Ended by the program's closing: nothing to report, nothing to open.
    if (output.lastRunCancelled()) return false;
    // A compiler that could not be started, or that ended with a failure code, built nothing:
    // MTASC ends with code 1 after messages such as "File not found" that hold no "error".
    const std::optional<unsigned long> exitCode = output.lastExitCode();
    const bool failedByCode = exitCode && *exitCode != 0;
    if (failedByCode && outputs.text().empty()) {
        outputs.appendText("The compiler ended with exit code " + exitCodeText(*exitCode) + ".\r\n");
    }
    if (!outputs.text().empty()) {
        // At its first place the output window leaves the options window's buttons in reach.
        Window& form1 = windows_.form1();
        std::vector<const Control*> buttons;
        for (const char* name : {"open6", "open7", "open8", "openPlayer6", "openPlayer7", "openPlayer8", "miniOpen",
                                 "schluss"}) {
            buttons.push_back(&form1[name]);
        }
        output.setShownClearOf(std::move(buttons));
        output.show();
    }
    return output.lastRunStarted() && !compileFailed && !failedByCode;
}

void Module1::openInPlayer(std::int16_t version) {
    if (compiling_) return;
    const std::string swfPath = pipeline::fieldPath(windows_.form1(), "textNoCompile");
    if (!pipeline::endsWith(swfPath, ".swf")) {
        report("Please enter correct path for SWF file!", playersTab, "textNoCompile");
        return;
    }
    if (checkPlayerPath(version) != 0) {
        reportPlayerError(version);
        return;
    }
    startPlayer(version, swfPath);
}

void Module1::openDroppedSwf(std::int16_t version, const std::string& path) {
    if (compiling_) return;
    if (checkPlayerPath(version) != 0) {
        reportPlayerError(version);
        return;
    }
    startPlayer(version, path);
    windows_.form1()["textNoCompile"].setText(path);
}

void Module1::startPlayer(std::int16_t version, const std::string& swfPath) {
    const std::string player = pipeline::fieldPath(windows_.form1(), pipeline::playerPathField(version));
    if (closePreviousMovie) services_.launcher.closeLastPlayer();
    const unsigned playerStart = ++playerStarts_;
    const auto showTrace = [this, playerStart, swfPath](const process::TraceLines& traced) {
        // Quitting: nothing may bring a window back.
        if (!windows_.form1.existing()) return;
        windows_.frmDOSOutput().showTrace(playerStart, swfPath, traced);
    };
    const std::string commandLine = pipeline::commandLineWord(player) + " " + pipeline::commandLineWord(swfPath);
    if (const auto reason = services_.launcher.startPlayer(commandLine, showTrace)) {
        services_.messages.show("The Flash Player could not be started: " + player + "\r\n" + *reason);
    }
}

}  // namespace korvel::ui
