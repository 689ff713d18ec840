#include "process/win32/PipeDOSOutputs.h"

#include <algorithm>

#include "platform/win32/base/UniqueHandle.h"
#include "process/CommandLineWords.h"
#include "process/OutputPieces.h"
#include "process/win32/AnsiBlockDecoder.h"
#include "process/win32/AnsiReadableCommandLine.h"
#include "process/win32/SystemErrorText.h"

namespace korvel::process {
namespace {

using win32::UniqueHandle;

// Every read is a round trip to the system (under Wine, to its server): take what the pipe holds.
constexpr DWORD blockSize = 64 * 1024;
// While the pipe is empty the reader first only yields, for about as long as a child writing at
// full speed takes between two writes, then waits, at first briefly and never for long, so that
// output that follows a pause is read soon.
constexpr int yieldingPolls = 64;
constexpr DWORD longestPollMilliseconds = 16;
constexpr DWORD exitWaitMilliseconds = 2000;

// Often enough for the windows to follow the mouse while output flows.
constexpr ULONGLONG answerIntervalMilliseconds = 30;
// What a cancelled run's processes end with: that of a failed compile.
constexpr UINT cancelledExitCode = 1;

struct Child {
    UniqueHandle process;
    UniqueHandle thread;
    UniqueHandle job;  // empty when the child could not be put in one
};

// A job that ends its processes when its last handle closes, so that nothing a run started
// outlives the program, even when the program is ended from outside.
UniqueHandle jobEndingItsProcesses() {
    UniqueHandle job(CreateJobObjectW(nullptr, nullptr));
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (job && !SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
        job.reset();
    }
    return job;
}

// Nothing, with the system's error as the last error, when the program could not be started.
std::optional<Child> startHidden(const std::string& commandLine, HANDLE input, HANDLE output,
                                 SECURITY_ATTRIBUTES& security) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION started{};
    std::wstring wideCommandLine = ansiReadableCommandLine(commandLine);
    // No console at all: its output goes to the pipe, and a hidden console host costs time. Not
    // CREATE_NO_WINDOW: under Wine that console replaces the null input with one that blocks
    // reads, and keeps the pipe open after the child closes its output. Suspended until it is in
    // its job, so that whatever it starts is in the job too.
    if (!CreateProcessW(nullptr, wideCommandLine.data(), &security, &security, TRUE,
                        NORMAL_PRIORITY_CLASS | DETACHED_PROCESS | CREATE_SUSPENDED, nullptr, nullptr, &startup,
                        &started)) {
        return std::nullopt;
    }
    Child child{UniqueHandle(started.hProcess), UniqueHandle(started.hThread), jobEndingItsProcesses()};
    // A program that is itself in a job that allows no other (before Windows 8) runs its
    // children without one; a cancel then ends the child alone.
    if (child.job && !AssignProcessToJobObject(child.job.get(), child.process.get())) child.job.reset();
    ResumeThread(child.thread.get());
    return child;
}

// Marks the run in progress for cancel(), on every way out of it.
class RunInProgress {
public:
    RunInProgress(HANDLE& slot, HANDLE process) : slot_(slot) { slot_ = process; }
    ~RunInProgress() { slot_ = nullptr; }
    RunInProgress(const RunInProgress&) = delete;
    RunInProgress& operator=(const RunInProgress&) = delete;

private:
    HANDLE& slot_;
};

std::optional<unsigned long> exitCodeOnceEnded(HANDLE process) {
    DWORD code = 0;
    if (WaitForSingleObject(process, exitWaitMilliseconds) != WAIT_OBJECT_0 || !GetExitCodeProcess(process, &code)) {
        return std::nullopt;
    }
    return code;
}

}  // namespace

PipeDOSOutputs::PipeDOSOutputs(platform::MessageBoxService& messageBox) : messageBox_(messageBox) {}

void PipeDOSOutputs::setCommandLine(const std::string& DOSCommand) { commandLine_ = DOSCommand; }
std::string PipeDOSOutputs::CommandLine() const { return commandLine_; }
std::string PipeDOSOutputs::Outputs() const { return outputs_; }
std::optional<unsigned long> PipeDOSOutputs::ExitCode() const { return exitCode_; }

void PipeDOSOutputs::cancel() {
    if (!runningProcess_) return;
    cancelled_ = true;
    if (!job_ || !TerminateJobObject(job_.get(), cancelledExitCode)) {
        TerminateProcess(runningProcess_, cancelledExitCode);
    }
}

std::string PipeDOSOutputs::ExecuteCommand(const std::string& commandLine) {
    if (!commandLine.empty()) commandLine_ = commandLine;
    exitCode_.reset();
    cancelled_ = false;
    if (commandLine_.empty()) {
        messageBox_.show("Command Line empty", platform::MessageIcon::Stop);
        return {};
    }

    SECURITY_ATTRIBUTES security{sizeof security, nullptr, TRUE};
    UniqueHandle pipeReadEnd;
    UniqueHandle pipeWriteEnd;
    if (!CreatePipe(pipeReadEnd.put(), pipeWriteEnd.put(), &security, 0)) {
        const DWORD error = GetLastError();
        messageBox_.show("CreatePipe failed. Error: " + std::to_string(error), platform::MessageIcon::Stop);
        return {};
    }

    // Only the write end goes to the child: a process it leaves behind that held the read end too
    // would keep the pipe from ever breaking and block on it for good once it is full.
    SetHandleInformation(pipeReadEnd.get(), HANDLE_FLAG_INHERIT, 0);
    // An input that reads as its end at once, so that a compiler that reads it does not wait.
    const HANDLE nul =
        CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &security, OPEN_EXISTING, 0, nullptr);
    const UniqueHandle noInput(nul == INVALID_HANDLE_VALUE ? nullptr : nul);
    std::optional<Child> child = startHidden(commandLine_, noInput.get(), pipeWriteEnd.get(), security);
    if (!child) {
        const DWORD error = GetLastError();
        pipeReadEnd.reset();
        pipeWriteEnd.reset();
        const std::string program = programWord(commandLine_);
        messageBox_.show("File or command not found: " + program + "\r\n" + systemErrorText(error, program),
                         platform::MessageIcon::Stop);
        return {};
    }
    // Only the child's copies of the write end may remain, so that the pipe can report its end.
    pipeWriteEnd.reset();
    // What the last run left behind ends here.
    job_ = std::move(child->job);
    outputs_.clear();
    const RunInProgress running(runningProcess_, child->process.get());
    readUntilEnd(pipeReadEnd.get(), child->process.get());
    exitCode_ = exitCodeOnceEnded(child->process.get());
    return outputs_;
}

// Polls the pipe rather than blocking in ReadFile: a process the child started may hold the write
// end long after the child has ended, and a blocking read would wait for it.
void PipeDOSOutputs::readUntilEnd(HANDLE pipeReadEnd, HANDLE process) {
    std::string block(blockSize, '\0');
    AnsiBlockDecoder decoder;
    bool childEnded = false;
    int emptyPolls = 0;
    DWORD pollMilliseconds = 1;
    lastAnswer_ = GetTickCount64();
    // A cancel ends the run at once: its processes are ending, and what they wrote is not wanted.
    while (!cancelled_) {
        DWORD waiting = 0;
        const bool pipeOpen = PeekNamedPipe(pipeReadEnd, nullptr, 0, nullptr, &waiting, nullptr);
        if (pipeOpen && waiting == 0) {
            // Empty after the child has ended means drained: all the child wrote was in the pipe by then.
            if (childEnded) break;
            if (++emptyPolls <= yieldingPolls) {
                SwitchToThread();
                childEnded = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
            } else {
                childEnded = waitForChild(process, pollMilliseconds);
                pollMilliseconds = std::min(pollMilliseconds * 2, longestPollMilliseconds);
            }
            continue;
        }
        // With data waiting the read returns at once; on a broken pipe it returns what is left or fails.
        DWORD bytesRead = 0;
        if (!ReadFile(pipeReadEnd, block.data(), pipeOpen ? std::min(waiting, blockSize) : blockSize, &bytesRead,
                      nullptr) ||
            bytesRead == 0) {
            break;
        }
        handOn(decoder.decode(std::string_view(block.data(), bytesRead)));
        answerWhenDue();
        emptyPolls = 0;
        pollMilliseconds = 1;
    }
    raise({});
}

bool PipeDOSOutputs::waitForChild(HANDLE process, DWORD milliseconds) {
    if (!KeepAnswering) return WaitForSingleObject(process, milliseconds) == WAIT_OBJECT_0;
    // Also wakes for messages that were already in the queue before the wait.
    const DWORD woken = MsgWaitForMultipleObjectsEx(1, &process, milliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woken == WAIT_OBJECT_0 + 1) answer();
    return woken == WAIT_OBJECT_0;
}

// A child that writes without pause never lets the reader wait: the windows are answered between blocks.
void PipeDOSOutputs::answerWhenDue() {
    if (KeepAnswering && GetTickCount64() - lastAnswer_ >= answerIntervalMilliseconds) answer();
}

void PipeDOSOutputs::answer() {
    lastAnswer_ = GetTickCount64();
    if (!KeepAnswering()) cancel();
}

void PipeDOSOutputs::handOn(const std::string& text) {
    if (text.empty()) return;
    if (CollectOutputs) outputs_ += text;
    const auto raisePieces = [this, &text] {
        forEachPiece(text, outputPieceBytes, [this](std::string_view piece) { raise(piece); });
    };
    if (ReceiveBlock) {
        ReceiveBlock(raisePieces);
    } else {
        raisePieces();
    }
}

void PipeDOSOutputs::raise(std::string_view piece) {
    // One buffer for every piece, so that a piece costs no allocation of its own.
    piece_.assign(piece);
    if (ReceiveOutputs) ReceiveOutputs(piece_);
}

}  // namespace korvel::process
