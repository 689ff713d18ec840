#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/MessageBoxService.h"
#include "platform/win32/base/UniqueHandle.h"
#include "process/DOSOutputs.h"

namespace korvel::process {

class AnsiBlockDecoder;
class PipeReader;

// Runs the child hidden with standard output and standard error on one pipe, reading it on the
// caller's thread in large blocks with overlapped reads, so that it waits for output without
// polling. A run ends once the child has ended and its output is drained, even when a process the
// child started still holds the pipe. The child and all it starts run in a job that ends them
// when its handle closes: at the next run, when the runner goes, or with the program itself.
class PipeDOSOutputs final : public DOSOutputs {
public:
    explicit PipeDOSOutputs(platform::MessageBoxService& messageBox);

    void setCommandLine(const std::string& DOSCommand) override;
    std::string CommandLine() const override;
    std::string Outputs() const override;
    std::string ExecuteCommand(const std::string& commandLine = {}) override;
    std::optional<unsigned long> ExitCode() const override;
    void cancel() override;
    bool cancelled() const override { return cancelled_; }

private:
    void readUntilEnd(HANDLE pipeReadEnd, HANDLE process);
    void readWhatTheChildLeft(PipeReader& reader, AnsiBlockDecoder& decoder);
    // Whether the child ends within `milliseconds`, or before a cancel.
    bool childEndsWithin(HANDLE process, DWORD milliseconds);
    // Waits up to `milliseconds` for one of `handles` and, when asked to keep answering, for the
    // thread's messages, which it then handles; what the wait gave.
    DWORD waitOrAnswer(const HANDLE* handles, DWORD count, DWORD milliseconds);
    void answerWhenDue();
    void answer();
    // Hands on the decoded text of one block, collected when asked for and raised in pieces, and
    // answers the windows when that is due.
    void handOn(const std::string& text);
    void raise(std::string_view piece);

    platform::MessageBoxService& messageBox_;
    std::string commandLine_;
    std::string outputs_;
    std::string piece_;
    std::optional<unsigned long> exitCode_;
    win32::UniqueHandle job_;          // of the last run
    HANDLE runningProcess_ = nullptr;  // while a run goes on
    bool cancelled_ = false;
    ULONGLONG lastAnswer_ = 0;
};

}  // namespace korvel::process
