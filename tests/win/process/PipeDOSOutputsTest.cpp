#include "process/win32/PipeDOSOutputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdio>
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

std::string alphabetPattern(size_t count) {
    std::string bytes;
    for (size_t index = 0; index < count; ++index) bytes += static_cast<char>('a' + index % 26);
    return bytes;
}

// Counted by probing every handle value, because Wine's GetProcessHandleCount reports 0.
int handleCount() {
    int count = 0;
    DWORD flags = 0;
    for (UINT_PTR value = 4; value < 0x10000; value += 4) {
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
    }
    return count;
}

class PipeDOSOutputsTest : public ::testing::Test {
protected:
    PipeDOSOutputsTest() {
        runner.ReceiveOutputs = [this](const std::string& piece) {
            pieces.push_back(piece);
            arrivals.push_back(Clock::now());
        };
    }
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
    ASSERT_GT(pieces.size(), written.size() / 256);
    EXPECT_EQ(pieces.back(), "");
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
    EXPECT_GT(blocks, 0);
    // The child writes 1000 bytes at a time: whatever the pipe held is read at once.
    EXPECT_GE(mostPiecesInABlock, 4);
}

TEST_F(PipeDOSOutputsTest, WithoutCollectingThePiecesStillArriveButNothingIsKept) {
    runner.CollectOutputs = false;
    EXPECT_EQ(run("long 5000"), "");
    EXPECT_EQ(runner.Outputs(), "");
    EXPECT_EQ(joinedPieces(), alphabetPattern(5000));
    EXPECT_EQ(runner.ExitCode(), 0u);
}

TEST_F(PipeDOSOutputsTest, PiecesArriveWhileTheChildRuns) {
    EXPECT_EQ(run("slow"), "first\r\nsecond\r\n");
    ASSERT_EQ(pieces, (std::vector<std::string>{"first\r\n", "second\r\n", ""}));
    EXPECT_GE(arrivals[1] - arrivals[0], 500ms);
}

TEST_F(PipeDOSOutputsTest, OutputAndErrorArriveInTheOrderWrittenDecodedFromTheAnsiCodePage) {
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
    const Clock::time_point start = Clock::now();
    const std::string output = run("helper");
    const Clock::duration took = Clock::now() - start;

    DWORD helperId = 0;
    ASSERT_EQ(sscanf(output.c_str(), "helper %lu", &helperId), 1) << output;
    const win32::UniqueHandle helper(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, helperId));
    ASSERT_TRUE(helper);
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
    TerminateProcess(helper.get(), 0);
    EXPECT_TRUE(helperEnded);
}

TEST_F(PipeDOSOutputsTest, ExitCodeIsUnknownWhenTheChildOutlivesItsOutput) {
    EXPECT_EQ(run("closing"), "closing\r\n");
    EXPECT_EQ(runner.ExitCode(), std::nullopt);
}

TEST_F(PipeDOSOutputsTest, MissingProgramIsReportedAndLeavesTheLastOutput) {
    run("exit 1");
    pieces.clear();
    const std::string missing = quotedBesideThisProgram(L"no_such_program.exe");

    EXPECT_EQ(runner.ExecuteCommand(missing), "");
    EXPECT_EQ(messageBox.shown, (std::vector<ShownMessage>{{"File or command not found", MessageIcon::Stop}}));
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
    EXPECT_EQ(runner.ExecuteCommand(), "ending with 1\r\n");

    runner.setCommandLine(child("exit 4"));
    EXPECT_EQ(runner.ExecuteCommand(), "ending with 4\r\n");
}

TEST_F(PipeDOSOutputsTest, HandlerFailureEndsTheRunAndPassesOn) {
    runner.ReceiveOutputs = [](const std::string&) { throw std::runtime_error("receiver failed"); };
    EXPECT_THROW(runner.ExecuteCommand(child("mixed")), std::runtime_error);
}

TEST_F(PipeDOSOutputsTest, EveryPathClosesEveryHandle) {
    // A run that reads to the end, one whose program is missing, one whose receiver fails.
    const std::vector<std::string> commandLines{child("mixed"), quotedBesideThisProgram(L"no_such_program.exe"),
                                                child("exit 1")};
    runner.ReceiveOutputs = [](const std::string& piece) {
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
    runTimes(12);
    const int afterTwelve = handleCount();
    ASSERT_GT(afterTwelve, 0);
    runTimes(198);
    EXPECT_EQ(handleCount(), afterTwelve);
}

}  // namespace
}  // namespace korvel::process
