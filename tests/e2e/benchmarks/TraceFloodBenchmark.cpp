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

TEST(TraceFloodBenchmark, FiveSecondsOfTenThousandTraceLinesASecond) {
    const std::wstring debugLog = playersOwnDebugLog();
    DeleteFileW(debugLog.c_str());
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

    const BaselineProgram reader(L"file_reader.exe", L"\"" + debugLog + L"\"");
    ASSERT_NE(reader.handle(), nullptr);
    PostMessageW(findControl(ready.form1, "open7"), BM_CLICK, 0, 0);
    ASSERT_TRUE(waitUntil([&] { return GetFileAttributesW(debugLog.c_str()) != INVALID_FILE_ATTRIBUTES; }));
    const std::optional<double> korvelBefore = cpuMilliseconds(ready.korvel.handle());
    const std::optional<double> readerBefore = cpuMilliseconds(reader.handle());
    AnswerWatch flood(ready.form1);
    const bool playerEnded = waitUntil([] { return processesNamed(L"SAFlashPlayer.exe").empty(); },
                                       std::chrono::milliseconds(30000));
    const std::string last = "flood line " + std::to_string(floodLines) + " of " + std::to_string(floodLines) + "\r\n";
    HWND output = ready.korvel.window("frmDOSOutput");
    const bool allShown = waitUntil([&] {
        if (!output) output = ready.korvel.window("frmDOSOutput");
        const std::string text = output ? windowText(findControl(output, "txtOutputs")) : std::string();
        return text.size() >= last.size() && text.compare(text.size() - last.size(), last.size(), last) == 0;
    });
    const double floodWait = flood.stopped();
    const std::optional<double> korvelAfter = cpuMilliseconds(ready.korvel.handle());
    const std::optional<double> readerAfter = cpuMilliseconds(reader.handle());
    DeleteFileW(script.c_str());

    ASSERT_TRUE(playerEnded) << "the flood did not end";
    ASSERT_TRUE(allShown) << "the last line did not show";
    ASSERT_TRUE(korvelBefore && korvelAfter) << "Korvel's CPU time cannot be told";
    ASSERT_TRUE(readerBefore && readerAfter) << "the reader's CPU time cannot be told";
    wintest::printFigure("longest wait for the options window, trace flood", floodWait, "ms",
                         "the same, over 5 s before the flood:", idleWait);
    wintest::printFigure("CPU time over 5 s of 10,000 trace lines a second", *korvelAfter - *korvelBefore, "ms",
                         "a raw reader of the same log:", *readerAfter - *readerBefore);
}

}  // namespace
}  // namespace korvel::e2e
