/*
 * Runs a real child, runner_child.exe, under PipeDOSOutputs and checks what the runner hands on,
 * keeps and reports. The child's first argument picks its behaviour; its text comes back through
 * ReceiveOutputs in pieces, closed by one empty piece, and as the result of ExecuteCommand. The
 * fixture records the pieces and their arrival times, and tests that need something else replace
 * the callbacks before they start a run. Later tests look beyond the text, at handles, at
 * processes left behind, at cancelling, and at the thread's messages, which are handled through
 * KeepAnswering while ExecuteCommand blocks.
 */
#include "process/win32/PipeDOSOutputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdio>
#include <cstring>
#include <map>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "platform/win32/base/TextConversion.h"
#include "platform/win32/base/UniqueHandle.h"
#include "support/RecordingMessageBox.h"
#include "support/win32/TestPrograms.h"

namespace korvel::process {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using platform::MessageIcon;

using support::ShownMessage;

// A program in the folder of this test program, quoted for a command line.
std::string quotedBesideThisProgram(const std::wstring& name) {
    return '"' + win32::toUtf8(support::besideThisProgram(name)) + '"';
}

std::string child(const std::string& arguments) { return quotedBesideThisProgram(L"runner_child.exe") + " " + arguments; }

// Repeats a to z, so index 25 gives 'z' and index 26 gives 'a' again. A lost, doubled or swapped
// stretch of output then shows up in a comparison, unless it is a multiple of 26 bytes long.
std::string alphabetPattern(size_t count) {
    std::string bytes;
    for (size_t index = 0; index < count; ++index) bytes += static_cast<char>('a' + index % 26);
    return bytes;
}

// Counted by probing every handle value, because Wine's GetProcessHandleCount reports 0.
int handleCount() {
    int count = 0;
    DWORD flags = 0;
    // Handle values are multiples of 4, and GetHandleInformation fails for one that is not open.
    // Handles at or above 0x10000 are not counted.
    for (UINT_PTR value = 4; value < 0x10000; value += 4) {
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
    }
    return count;
}

class PipeDOSOutputsTest : public ::testing::Test {
protected:
    // A test that assigns its own ReceiveOutputs replaces this recorder, so pieces and arrivals
    // then hold only what that test puts there.
    PipeDOSOutputsTest() {
        runner.ReceiveOutputs = [this](const std::string& piece) {
            pieces.push_back(piece);
            arrivals.push_back(Clock::now());
        };
    }
    // Clears both records first, so what they hold afterwards belongs to this run alone.
    std::string run(const std::string& arguments) {
        pieces.clear();
        arrivals.clear();
        return runner.ExecuteCommand(child(arguments));
    }
    std::string joinedPieces() const {
        std::string joined;
        for (const std::string& piece : pieces) joined += piece;
        return joined;
    }

    // Declared before the runner because the runner's constructor takes it.
    support::RecordingMessageBox messageBox;
    PipeDOSOutputs runner{messageBox};
    std::vector<std::string> pieces;
    std::vector<Clock::time_point> arrivals;
};

TEST_F(PipeDOSOutputsTest, SilentChildRaisesOneEmptyPiece) {
    EXPECT_EQ(run("silent"), "");
    EXPECT_EQ(pieces, std::vector<std::string>{""});
    EXPECT_EQ(runner.Outputs(), "");
    EXPECT_EQ(runner.ExitCode(), 0u);
    EXPECT_TRUE(messageBox.shown.empty());
}

TEST_F(PipeDOSOutputsTest, LongOutputArrivesInPiecesOfAtMost256BytesThenOneEmptyPiece) {
    const std::string written = alphabetPattern(50000);
    EXPECT_EQ(run("long 50000"), written);
    EXPECT_EQ(runner.Outputs(), written);
    // 50000 / 256 is 195 in whole numbers. At 256 bytes at most, the text needs 196 pieces and the
    // closing empty one makes 197, so fewer would mean an oversized piece.
    ASSERT_GT(pieces.size(), written.size() / 256);
    EXPECT_EQ(pieces.back(), "");
    // Stops one short of the end, because the last piece is the empty one.
    for (size_t index = 0; index + 1 < pieces.size(); ++index) {
        EXPECT_GT(pieces[index].size(), 0u) << "piece " << index;
        EXPECT_LE(pieces[index].size(), 256u) << "piece " << index;
    }
    EXPECT_EQ(joinedPieces(), written);
}

TEST_F(PipeDOSOutputsTest, PiecesNeverSplitACharacter) {
    // Two UTF-8 bytes a letter after an odd start: a cut after 256 bytes would tear one apart.
    const std::string written = "a" + win32::ansiToUtf8(std::string(3000, '\xFC'));
    EXPECT_EQ(run("umlauts 3000"), written);
    ASSERT_GT(pieces.size(), 2u);
    for (size_t index = 0; index + 1 < pieces.size(); ++index) {
        const std::string& piece = pieces[index];
        EXPECT_LE(piece.size(), 256u) << "piece " << index;
        // Half a character does not survive the way to UTF-16 and back: it turns into a
        // replacement character and the comparison fails. With the odd start, the 256th byte is
        // the first half of a letter, so a piece has to end at 255 bytes.
        EXPECT_EQ(win32::toUtf8(win32::toWide(piece)), piece) << "piece " << index << " is whole characters";
    }
    EXPECT_EQ(joinedPieces(), written);
}

TEST_F(PipeDOSOutputsTest, EachBlockRaisesItsPiecesInsideReceiveBlock) {
    int blocks = 0;
    int piecesInBlock = 0;
    int mostPiecesInABlock = 0;
    std::vector<bool> insideBlock;
    bool inside = false;
    runner.ReceiveOutputs = [&](const std::string& piece) {
        pieces.push_back(piece);
        insideBlock.push_back(inside);
        ++piecesInBlock;
    };
    // The runner passes in a function that raises the pieces of one block. The flag is set just
    // around that call, so each piece records whether it came from inside it, and the largest
    // number of pieces per block is kept.
    runner.ReceiveBlock = [&](const std::function<void()>& raisePieces) {
        ++blocks;
        inside = true;
        piecesInBlock = 0;
        raisePieces();
        inside = false;
        mostPiecesInABlock = std::max(mostPiecesInABlock, piecesInBlock);
    };
    EXPECT_EQ(run("long 50000"), alphabetPattern(50000));
    EXPECT_EQ(joinedPieces(), alphabetPattern(50000));
    ASSERT_FALSE(insideBlock.empty());
    EXPECT_EQ(std::count(insideBlock.begin(), insideBlock.end(), false), 1) << "only the final empty piece";
    EXPECT_FALSE(insideBlock.back());
    // 1000 bytes make three pieces of 256 and one of 232, which is where the 4 below comes from.
    EXPECT_GT(blocks, 0);
    // The child writes 1000 bytes at a time: whatever the pipe held is read at once.
    EXPECT_GE(mostPiecesInABlock, 4);
}

TEST_F(PipeDOSOutputsTest, WithoutCollectingThePiecesStillArriveButNothingIsKept) {
    // Collecting affects only what the runner keeps and returns; ReceiveOutputs still gets
    // everything.
    runner.CollectOutputs = false;
    EXPECT_EQ(run("long 5000"), "");
    EXPECT_EQ(runner.Outputs(), "");
    EXPECT_EQ(joinedPieces(), alphabetPattern(5000));
    EXPECT_EQ(runner.ExitCode(), 0u);
}

TEST_F(PipeDOSOutputsTest, PiecesArriveWhileTheChildRuns) {
    EXPECT_EQ(run("slow"), "first\r\nsecond\r\n");
    // An assertion, not an expectation, because the next line reads the first two arrival times.
    ASSERT_EQ(pieces, (std::vector<std::string>{"first\r\n", "second\r\n", ""}));
    EXPECT_GE(arrivals[1] - arrivals[0], 500ms);
}

TEST_F(PipeDOSOutputsTest, ATrickleIsHandedOnAFewBytesAtATimeAndWhole) {
    EXPECT_EQ(run("trickle 200 10"), alphabetPattern(200));
    EXPECT_EQ(joinedPieces(), alphabetPattern(200));
    EXPECT_EQ(pieces.back(), "");
    // 200 bytes in fewer than 100 pieces means more than two bytes to a piece on average, so the
    // runner has to gather some before handing them on.
    EXPECT_LT(pieces.size(), 100u) << "each byte was handed on by itself";
}

TEST_F(PipeDOSOutputsTest, OutputAndErrorArriveInTheOrderWrittenDecodedFromTheAnsiCodePage) {
    // The literal is split after \xDF because a hex escape takes in every hex digit that follows,
    // and the "e" is one.
    const std::string expected = "out 1\r\nerr 2\r\nout 3\r\nerr " + win32::ansiToUtf8("Gr\xFC\xDF" "e") + "\r\n";
    EXPECT_EQ(run("mixed"), expected);
    EXPECT_EQ(joinedPieces(), expected);
}

TEST_F(PipeDOSOutputsTest, ChildGetsNoStandardInputAndAHiddenWindow) {
    // An input that reads as its end at once: a compiler that reads it goes on at once.
    EXPECT_EQ(run("startup"), "standard input: set\r\nread: nothing\r\nshow window: 0\r\n");
}

TEST_F(PipeDOSOutputsTest, NonZeroExitCodeKeepsTheTextAndIsKept) {
    EXPECT_EQ(run("exit 2"), "ending with 2\r\n");
    EXPECT_EQ(runner.ExitCode(), 2u);
}

TEST_F(PipeDOSOutputsTest, RunEndsWithTheChildThoughItsHelperHoldsThePipe) {
    // The helper outlives the child and still holds the write end of the pipe, so the pipe does
    // not report its end when the child exits. A runner waiting for that end would hang; this one
    // has to notice the child's own exit.
    const Clock::time_point start = Clock::now();
    const std::string output = run("helper");
    const Clock::duration took = Clock::now() - start;

    DWORD helperId = 0;
    ASSERT_EQ(sscanf(output.c_str(), "helper %lu", &helperId), 1) << output;
    const win32::UniqueHandle helper(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, helperId));
    ASSERT_TRUE(helper);
    // A wait of 0 only asks for the state: WAIT_TIMEOUT means still running. It is read before the
    // helper is terminated, and the helper is terminated before the checks.
    const bool helperStillRuns = WaitForSingleObject(helper.get(), 0) == WAIT_TIMEOUT;
    TerminateProcess(helper.get(), 0);

    EXPECT_TRUE(helperStillRuns);
    EXPECT_LT(took, 10s);
    EXPECT_EQ(pieces.back(), "");
    EXPECT_EQ(runner.ExitCode(), 0u);
}

TEST_F(PipeDOSOutputsTest, AHelperLeftBehindEndsOnceTheRunHasEndedAndItFillsThePipe) {
    const std::string output = run("flooder");
    DWORD helperId = 0;
    ASSERT_EQ(sscanf(output.c_str(), "helper %lu", &helperId), 1) << output;
    const win32::UniqueHandle helper(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, helperId));
    ASSERT_TRUE(helper);
    // Holding no copy of the read end, it finds the pipe broken instead of waiting on it for good.
    const bool helperEnded = WaitForSingleObject(helper.get(), 10000) == WAIT_OBJECT_0;
    // Has no effect on a helper that has already ended; otherwise it keeps a failed test from
    // leaving one running.
    TerminateProcess(helper.get(), 0);
    EXPECT_TRUE(helperEnded);
}

TEST_F(PipeDOSOutputsTest, ExitCodeIsUnknownWhenTheChildOutlivesItsOutput) {
    // The child closes its output and keeps running, so the run ends without an exit code. The
    // result is nullopt, which differs from an exit code of 0.
    EXPECT_EQ(run("closing"), "closing\r\n");
    EXPECT_EQ(runner.ExitCode(), std::nullopt);
}

TEST_F(PipeDOSOutputsTest, MissingProgramIsReportedAndLeavesTheLastOutput) {
    // Gives the runner an output and an exit code to start from. The failed start must then keep
    // the old output but replace the command line and reset the exit code.
    run("exit 1");
    pieces.clear();
    const std::string missing = quotedBesideThisProgram(L"no_such_program.exe");

    EXPECT_EQ(runner.ExecuteCommand(missing), "");
    ASSERT_EQ(messageBox.shown.size(), 1u);
    EXPECT_TRUE(messageBox.shown[0].text.starts_with("File or command not found")) << messageBox.shown[0].text;
    EXPECT_EQ(messageBox.shown[0].icon, MessageIcon::Stop);
    // Not even the closing empty piece is raised when no child was started.
    EXPECT_TRUE(pieces.empty());
    EXPECT_EQ(runner.Outputs(), "ending with 1\r\n");
    EXPECT_EQ(runner.CommandLine(), missing);
    EXPECT_EQ(runner.ExitCode(), std::nullopt);
}

TEST_F(PipeDOSOutputsTest, EmptyCommandLineIsReported) {
    EXPECT_EQ(runner.ExecuteCommand(), "");
    EXPECT_EQ(messageBox.shown, (std::vector<ShownMessage>{{"Command Line empty", MessageIcon::Stop}}));
    EXPECT_TRUE(pieces.empty());
}

TEST_F(PipeDOSOutputsTest, CommandLineGivenToExecuteCommandIsKeptForLaterRuns) {
    const std::string exitOne = child("exit 1");
    EXPECT_EQ(runner.ExecuteCommand(exitOne), "ending with 1\r\n");
    EXPECT_EQ(runner.CommandLine(), exitOne);
    // Without an argument the kept command line runs again, whether it came from an earlier call
    // or from setCommandLine.
    EXPECT_EQ(runner.ExecuteCommand(), "ending with 1\r\n");

    runner.setCommandLine(child("exit 4"));
    EXPECT_EQ(runner.ExecuteCommand(), "ending with 4\r\n");
}

TEST_F(PipeDOSOutputsTest, HandlerFailureEndsTheRunAndPassesOn) {
    // "mixed" writes text, so the exception is thrown from inside the run and has to pass through
    // ExecuteCommand to the caller.
    runner.ReceiveOutputs = [](const std::string&) { throw std::runtime_error("receiver failed"); };
    EXPECT_THROW(runner.ExecuteCommand(child("mixed")), std::runtime_error);
}

TEST_F(PipeDOSOutputsTest, EveryPathClosesEveryHandle) {
    // A run that reads to the end, one whose program is missing, one whose receiver fails.
    const std::vector<std::string> commandLines{child("mixed"), quotedBesideThisProgram(L"no_such_program.exe"),
                                                child("exit 1")};
    runner.ReceiveOutputs = [](const std::string& piece) {
        // Only the "exit 1" child's text begins with "ending", so the "mixed" run still reads to
        // its end and each command line keeps to its own path.
        if (piece.starts_with("ending")) throw std::runtime_error("receiver failed");
    };
    auto runTimes = [&](int count) {
        for (int index = 0; index < count; ++index) {
            try {
                runner.ExecuteCommand(commandLines[index % commandLines.size()]);
            } catch (const std::runtime_error&) {
            }
        }
    };
    // A first round lets handles that are opened once and then kept be open before the count is
    // taken. 12 and 198 are both multiples of 3, so both counts follow whole rounds of the three
    // command lines. One handle lost on a single path would add 66 by the second count.
    runTimes(12);
    const int afterTwelve = handleCount();
    // A count of 0 would mean the probing itself does not work, and the comparison below would
    // then prove nothing.
    ASSERT_GT(afterTwelve, 0);
    runTimes(198);
    EXPECT_EQ(handleCount(), afterTwelve);
}

// The processes a run's output names as "child ID" and "helper ID", opened as soon as named.
class NamedProcesses {
public:
    // Pieces are joined first because a name can be cut between two of them. An id is taken only
    // once its line has ended: from "helper 12" with "34" still to come, sscanf would read 12. The
    // open handle keeps the process object, so its end can still be checked after it has exited.
    void read(const std::string& piece) {
        output_ += piece;
        for (const char* role : {"child", "helper"}) {
            const size_t at = output_.find(std::string(role) + " ");
            DWORD id = 0;
            if (at == std::string::npos || opened_.count(role) || output_.find("\r\n", at) == std::string::npos ||
                sscanf(output_.c_str() + at + std::strlen(role), " %lu", &id) != 1) {
                continue;
            }
            // A failed OpenProcess leaves an empty handle under the role. The role then counts as
            // named and is not tried again, while ended() returns false for it.
            opened_[role] = win32::UniqueHandle(OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, id));
        }
    }
    bool named(const char* role) const { return opened_.count(role) > 0; }
    // Whether the process ended within `wait`; a process that was never named has not.
    bool ended(const char* role, DWORD wait) const {
        const auto found = opened_.find(role);
        return found != opened_.end() && found->second && WaitForSingleObject(found->second.get(), wait) == WAIT_OBJECT_0;
    }
    // Ends whatever still runs, so that a failed check, or a helper meant to survive its run,
    // leaves no process behind.
    ~NamedProcesses() {
        for (const auto& [role, process] : opened_) {
            if (process) TerminateProcess(process.get(), 0);
        }
    }

private:
    std::string output_;
    std::map<std::string, win32::UniqueHandle> opened_;
};

// The thread's messages as the program's loop would see them during a run: a timer's message
// cancels the run, as a close of the program's window does.
TEST_F(PipeDOSOutputsTest, ACancelFromAHandledMessageEndsTheChildAndItsHelperAtOnce) {
    NamedProcesses named;
    runner.ReceiveOutputs = [&](const std::string& piece) {
        named.read(piece);
        pieces.push_back(piece);
    };
    Clock::time_point cancelledAt{};
    // The runner calls this during a run. Returning true lets the run go on, so here only the
    // explicit cancel() can end it early.
    runner.KeepAnswering = [&] {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            // Waits until the helper is named, so that both processes exist when the cancel comes.
            // The timer keeps firing, and the check on cancelledAt makes only the first suitable
            // message count.
            if (message.message == WM_TIMER && named.named("helper") && cancelledAt == Clock::time_point{}) {
                cancelledAt = Clock::now();
                runner.cancel();
            }
        }
        return true;
    };
    // Without a window the timer posts WM_TIMER to this thread's queue, and the system picks the
    // id, which KillTimer needs later.
    const UINT_PTR timer = SetTimer(nullptr, 0, 1000, nullptr);
    runner.ExecuteCommand(child("hangs"));
    const Clock::time_point returned = Clock::now();
    KillTimer(nullptr, timer);

    // Had the cancel never happened, the time difference below would be measured from the clock's
    // zero and mean nothing.
    ASSERT_NE(cancelledAt, Clock::time_point{});
    EXPECT_LT(returned - cancelledAt, 1s);
    EXPECT_TRUE(runner.cancelled());
    EXPECT_TRUE(named.ended("child", 1000));
    EXPECT_TRUE(named.ended("helper", 1000)) << "the helper is in the child's job";
    EXPECT_EQ(pieces.back(), "");

    // Only the run that was cancelled counts as such.
    run("silent");
    EXPECT_FALSE(runner.cancelled());
    EXPECT_EQ(runner.ExitCode(), 0u);
}

TEST_F(PipeDOSOutputsTest, ACancelBetweenRunsDoesNothing) {
    run("helper");
    NamedProcesses named;
    named.read(runner.Outputs());
    // No run is under way here, so the call must neither mark the runner as cancelled nor touch
    // the helper that the finished run left alive.
    runner.cancel();
    EXPECT_FALSE(runner.cancelled());
    EXPECT_FALSE(named.ended("helper", 200)) << "what the run left behind lives on";
}

TEST_F(PipeDOSOutputsTest, WhatARunLeftBehindEndsWithTheNextRunOrWithTheRunner) {
    NamedProcesses leftByFirst;
    leftByFirst.read(run("helper"));
    // The helper survives the end of its own run; starting the next run on the same runner is what
    // ends it.
    EXPECT_FALSE(leftByFirst.ended("helper", 0));
    run("silent");
    EXPECT_TRUE(leftByFirst.ended("helper", 1000));

    NamedProcesses leftBySecond;
    {
        PipeDOSOutputs another(messageBox);
        leftBySecond.read(another.ExecuteCommand(child("helper")));
        EXPECT_FALSE(leftBySecond.ended("helper", 0));
    }
    EXPECT_TRUE(leftBySecond.ended("helper", 1000));
}

TEST_F(PipeDOSOutputsTest, TheThreadsMessagesAreHandledWhileTheChildIsSilentAndWhileItsOutputFlows) {
    std::vector<Clock::time_point> handled;
    runner.KeepAnswering = [&] {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_TIMER) handled.push_back(Clock::now());
        }
        return true;
    };
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, nullptr);
    const Clock::time_point start = Clock::now();
    run("linger 1000");
    const Clock::time_point silentEnd = Clock::now();
    run("long 5000000");
    KillTimer(nullptr, timer);

    // Counts the timer messages handled strictly between two moments. The limits come from the
    // test thread's own clock readings, so messages of the other run are left out.
    const auto during = [&](Clock::time_point from, Clock::time_point to) {
        return std::count_if(handled.begin(), handled.end(), [&](Clock::time_point at) { return at > from && at < to; });
    };
    // A 50 ms timer can fire about 20 times in the silent second, and half of that is enough.
    EXPECT_GE(during(start, silentEnd), 10);
    ASSERT_GE(arrivals.size(), 2u);
    // The last arrival is the closing empty piece, so the one before it marks the end of the
    // flowing text. run() cleared the arrivals, so these belong to the long output alone.
    const Clock::duration flowing = arrivals[arrivals.size() - 2] - arrivals.front();
    // Asks for one message per 200 ms, a quarter of what the timer can give: text flowing for 900
    // ms needs at least 4.
    EXPECT_GE(during(arrivals.front(), arrivals[arrivals.size() - 2]),
              std::chrono::duration_cast<std::chrono::milliseconds>(flowing).count() / 200)
        << "flowing for " << std::chrono::duration_cast<std::chrono::milliseconds>(flowing).count() << " ms";
}

TEST_F(PipeDOSOutputsTest, TheProgramsEndMetWhileTheRunWaitsCancelsIt) {
    NamedProcesses named;
    runner.ReceiveOutputs = [&](const std::string& piece) { named.read(piece); };
    // Returns false as soon as the child is named, which the runner must treat as a cancel
    // although cancel() is never called.
    runner.KeepAnswering = [&] { return !named.named("child"); };
    const Clock::time_point start = Clock::now();
    runner.ExecuteCommand(child("hangs"));
    EXPECT_LT(Clock::now() - start, 10s) << "the child waits 30 s";
    EXPECT_TRUE(runner.cancelled());
    EXPECT_TRUE(named.ended("child", 1000));
}

}  // namespace
}  // namespace korvel::process
