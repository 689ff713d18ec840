#include "process/win32/PipeDOSOutputs.h"

#include <utility>

#include "platform/win32/base/UniqueHandle.h"
#include "process/CommandLineWords.h"
#include "process/OutputPieces.h"
#include "process/win32/AnsiBlockDecoder.h"
#include "process/win32/AnsiReadableCommandLine.h"
#include "process/win32/OutputPipe.h"
#include "process/win32/PipeReader.h"
#include "process/win32/SystemErrorText.h"

namespace korvel::process {
namespace {

using win32::UniqueHandle;

constexpr DWORD exitWaitMilliseconds = 2000;
// How long a child that writes slowly is given to write more before the next read: output shows
// a few times a second, so the wait cannot be seen.
constexpr DWORD gatheringMilliseconds = 100;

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
    std::optional<OutputPipe> pipe = makeOutputPipe(security);
    if (!pipe) {
        const DWORD error = GetLastError();
        messageBox_.show("CreatePipe failed. Error: " + std::to_string(error), platform::MessageIcon::Stop);
        return {};
    }
    // An input that reads as its end at once, so that a compiler that reads it does not wait.
    const HANDLE nul =
        CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &security, OPEN_EXISTING, 0, nullptr);
    const UniqueHandle noInput(nul == INVALID_HANDLE_VALUE ? nullptr : nul);
    std::optional<Child> child = startHidden(commandLine_, noInput.get(), pipe->writeEnd.get(), security);
    if (!child) {
        const DWORD error = GetLastError();
        pipe.reset();
        const std::string program = programWord(commandLine_);
        messageBox_.show("File or command not found: " + program + "\r\n" + systemErrorText(error, program),
                         platform::MessageIcon::Stop);
        return {};
    }
    // Only the child's copies of the write end may remain, so that the pipe can report its end.
    pipe->writeEnd.reset();
    // What the last run left behind ends here.
    job_ = std::move(child->job);
    outputs_.clear();
    const RunInProgress running(runningProcess_, child->process.get());
    readUntilEnd(pipe->readEnd.get(), child->process.get());
    exitCode_ = exitCodeOnceEnded(child->process.get());
    return outputs_;
}

// Waits for the next block, for the child's end and for the thread's messages at once, so that a
// silent child costs nothing. The run ends once the child has ended and what it wrote is read,
// even when a process it started still holds the pipe.
void PipeDOSOutputs::readUntilEnd(HANDLE pipeReadEnd, HANDLE process) {
    PipeReader reader(pipeReadEnd);
    AnsiBlockDecoder decoder;
    // What a slow child wrote, held back until the next read has taken what it writes meanwhile.
    std::string gathered;
    bool waited = false;
    bool childEnded = false;
    lastAnswer_ = GetTickCount64();
    // A cancel ends the run at once: its processes are ending, and what they wrote is not wanted.
    while (!cancelled_) {
        const PipeReader::State state = reader.next();
        if (state == PipeReader::State::Ended) break;
        if (state == PipeReader::State::Arrived) {
            // Less than a piece, and waited for: the child writes slowly. It is given a moment to
            // write more, which the next read takes and hands on with this, so that a trickle
            // wakes the reader and the window a few times a second rather than once a byte.
            const bool trickle = std::exchange(waited, false) && reader.arrived().size() < outputPieceBytes;
            std::string text = std::exchange(gathered, {}) + decoder.decode(reader.arrived());
            if (trickle) {
                gathered = std::move(text);
                childEnded = childEndsWithin(process, gatheringMilliseconds);
                if (childEnded) break;
                continue;
            }
            handOn(text);
            continue;
        }
        // Nothing came meanwhile: what was held back is not held for longer.
        handOn(std::exchange(gathered, {}));
        waited = true;
        const HANDLE wakers[] = {reader.completion(), process};
        const DWORD woken = waitOrAnswer(wakers, 2, INFINITE);
        childEnded = woken == WAIT_OBJECT_0 + 1;
        if (childEnded || woken == WAIT_FAILED) break;
    }
    if (!cancelled_) handOn(gathered);
    if (childEnded && !cancelled_) readWhatTheChildLeft(reader, decoder);
    raise({});
}

// All the child wrote was in the pipe when it ended; what a process it started writes since is
// not waited for.
void PipeDOSOutputs::readWhatTheChildLeft(PipeReader& reader, AnsiBlockDecoder& decoder) {
    handOn(decoder.decode(reader.stop()));
    for (DWORD left = reader.held(); left > 0 && !cancelled_;) {
        const std::string_view block = reader.readHeld(left);
        if (block.empty()) break;
        left -= static_cast<DWORD>(block.size());
        handOn(decoder.decode(block));
    }
}

bool PipeDOSOutputs::childEndsWithin(HANDLE process, DWORD milliseconds) {
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    for (ULONGLONG now = GetTickCount64(); now < deadline && !cancelled_; now = GetTickCount64()) {
        const DWORD woken = waitOrAnswer(&process, 1, static_cast<DWORD>(deadline - now));
        if (woken != WAIT_OBJECT_0 + 1) return woken == WAIT_OBJECT_0;
    }
    return false;
}

DWORD PipeDOSOutputs::waitOrAnswer(const HANDLE* handles, DWORD count, DWORD milliseconds) {
    if (!KeepAnswering) return WaitForMultipleObjects(count, handles, FALSE, milliseconds);
    // Also wakes for messages that were already in the queue before the wait.
    const DWORD woken = MsgWaitForMultipleObjectsEx(count, handles, milliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woken == WAIT_OBJECT_0 + count) answer();
    return woken;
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
    answerWhenDue();
}

void PipeDOSOutputs::raise(std::string_view piece) {
    // One buffer for every piece, so that a piece costs no allocation of its own.
    piece_.assign(piece);
    if (ReceiveOutputs) ReceiveOutputs(piece_);
}

}  // namespace korvel::process
