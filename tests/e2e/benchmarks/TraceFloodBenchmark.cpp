// Prints, for five seconds of a movie tracing 10,000 lines a second into the debug player's log,
// the longest wait for an answer of the options window, next to the longest over the same time
// before the flood, and the CPU time Korvel.exe uses, next to that of the plainest follower of
// the same log (tests/standins/file_reader.cpp) over the same time.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "benchmarks/BaselineProgram.h"
#include "benchmarks/ReadyToCompile.h"
#include "harness/CursorPlacement.h"
#include "harness/DebugPlayerFiles.h"
#include "harness/Harness.h"
#include "harness/ProcessCpuTime.h"
#include "harness/ProcessList.h"
#include "platform/win32/base/TextConversion.h"
#include "support/BenchmarkFigures.h"

namespace korvel::e2e {
namespace {

constexpr int floodLines = 50000;
constexpr const char* playerScript = "startlog\nflood 50000 10000\n";
constexpr DWORD idleMilliseconds = 5000;

// Asks `window` for an answer again and again until stopped, keeping the longest wait.
class AnswerWatch {
public:
    explicit AnswerWatch(HWND window)
        : thread_([this, window] {
              while (!stop_) {
                  const wintest::Clock::time_point asked = wintest::Clock::now();
                  DWORD_PTR result = 0;
                  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &result);
                  longest_ = std::max(longest_.load(), wintest::millisecondsSince(asked));
                  Sleep(10);
              }
          }) {}
    ~AnswerWatch() { stopped(); }
    double stopped() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        return longest_;
    }

private:
    std::atomic<bool> stop_ = false;
    std::atomic<double> longest_ = 0;
    std::thread thread_;
};

// What one flood cost, from the log's making until its last line showed.
struct FloodFigures {
    double korvelCpu = 0;
    double readerCpu = 0;
    double longestWait = 0;
};

// Opens the movie once more and lets its player flood the log, with a raw reader of the log
// beside Korvel; asks the options window for answers meanwhile when `watchAnswers`, which the
// CPU time is not measured with, since answering costs time of its own.
::testing::AssertionResult flood(ReadyToCompile& ready, bool watchAnswers, FloodFigures& figures) {
    const std::wstring debugLog = playersOwnDebugLog();
    DeleteFileW(debugLog.c_str());
    const BaselineProgram reader(L"file_reader.exe", L"\"" + debugLog + L"\"");
    if (!reader.handle()) return ::testing::AssertionFailure() << "the reader did not start";
    PostMessageW(findControl(ready.form1, "open7"), BM_CLICK, 0, 0);
    if (!waitUntil([&] { return GetFileAttributesW(debugLog.c_str()) != INVALID_FILE_ATTRIBUTES; })) {
        return ::testing::AssertionFailure() << "no log";
    }
    const std::optional<double> korvelBefore = cpuMilliseconds(ready.korvel.handle());
    const std::optional<double> readerBefore = cpuMilliseconds(reader.handle());
    std::optional<AnswerWatch> answers;
    if (watchAnswers) answers.emplace(ready.form1);
    if (!waitUntil([] { return processesNamed(L"SAFlashPlayer.exe").empty(); }, std::chrono::milliseconds(30000))) {
        return ::testing::AssertionFailure() << "the flood did not end";
    }
    // The compile before each round emptied the text: the heading, the round's lines and the empty
    // last line. Counted, not read: reading the whole text would cost Korvel more than showing it.
    HWND text = nullptr;
    const bool allShown = waitUntil([&] {
        HWND output = ready.korvel.window("frmDOSOutput");
        text = output ? findControl(output, "txtOutputs") : nullptr;
        return text && SendMessageW(text, EM_GETLINECOUNT, 0, 0) >= floodLines + 2;
    });
    if (answers) figures.longestWait = answers->stopped();
    const std::optional<double> korvelAfter = cpuMilliseconds(ready.korvel.handle());
    const std::optional<double> readerAfter = cpuMilliseconds(reader.handle());
    const std::string last = "flood line " + std::to_string(floodLines) + " of " + std::to_string(floodLines) + "\r\n";
    if (!allShown || !windowText(text).ends_with(last)) return ::testing::AssertionFailure() << "not all lines showed";
    if (!korvelBefore || !korvelAfter || !readerBefore || !readerAfter) {
        return ::testing::AssertionFailure() << "the CPU times cannot be told";
    }
    figures.korvelCpu = *korvelAfter - *korvelBefore;
    figures.readerCpu = *readerAfter - *readerBefore;
    return ::testing::AssertionSuccess();
}

TEST(TraceFloodBenchmark, FiveSecondsOfTenThousandTraceLinesASecond) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring script = std::wstring(temp) + L"korvel trace flood.txt";
    std::ofstream(script.c_str(), std::ios::binary) << playerScript;
    SetEnvironmentVariableW(L"KORVEL_PLAYER_SCRIPT", script.c_str());
    ReadyToCompile ready("");
    SetEnvironmentVariableW(L"KORVEL_PLAYER_SCRIPT", nullptr);
    ASSERT_NE(ready.form1, nullptr);
    ASSERT_TRUE(placeCursorAt({GetSystemMetrics(SM_CXSCREEN) - 5, 5}));

    AnswerWatch idle(ready.form1);
    Sleep(idleMilliseconds);
    const double idleWait = idle.stopped();
    FloodFigures measured;
    FloodFigures answered;
    const ::testing::AssertionResult flooded = flood(ready, false, measured);
    const ::testing::AssertionResult floodedAgain = flood(ready, true, answered);
    DeleteFileW(script.c_str());
    ASSERT_TRUE(flooded);
    ASSERT_TRUE(floodedAgain);
    wintest::printFigure("longest wait for the options window, trace flood", answered.longestWait, "ms",
                         "the same, over 5 s before the flood:", idleWait);
    wintest::printFigure("CPU time over 5 s of 10,000 trace lines a second", measured.korvelCpu, "ms",
                         "a raw reader of the same log:", measured.readerCpu);
}

}  // namespace
}  // namespace korvel::e2e
