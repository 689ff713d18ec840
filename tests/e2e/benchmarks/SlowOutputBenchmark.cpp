// Prints the CPU time Korvel.exe uses over 30 s of a compile whose compiler writes one byte each
// 10 ms, next to that of the plainest reader of the same output (CreatePipe, CreateProcess, a loop
// of blocking ReadFile) over the same 30 s: a runner that waits for output without polling costs
// about what the reader does.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "benchmarks/BaselineProgram.h"
#include "benchmarks/ReadyToCompile.h"
#include "harness/CursorPlacement.h"
#include "harness/Harness.h"
#include "harness/ProcessCpuTime.h"
#include "harness/ProcessList.h"
#include "harness/Workspace.h"
#include "platform/win32/base/TextConversion.h"
#include "support/BenchmarkFigures.h"

namespace korvel::e2e {
namespace {

constexpr DWORD measuredMilliseconds = 30000;
// Dots enough to go on writing for the whole time measured, and beyond.
constexpr const char* compilerScript = "trickle 4500 10\n";

// The raw reader running the compiler stand-in of `workspace` with its script; ended with the object.
BaselineProgram rawReader(const StandinWorkspace& workspace) {
    return BaselineProgram(L"pipe_reader.exe", L"\"" + win32::toWide(workspace.compilerPath()) + L"\"");
}

void endCompilers() {
    for (const DWORD id : processesNamed(L"mtasc.exe")) {
        const win32::UniqueHandle process(OpenProcess(PROCESS_TERMINATE, FALSE, id));
        if (process) TerminateProcess(process.get(), 1);
    }
}

TEST(SlowOutputBenchmark, ThirtySecondsOfACompilerWritingOneByteEachTenMilliseconds) {
    ReadyToCompile ready(compilerScript);
    ASSERT_NE(ready.form1, nullptr);
    // Put where no window of Korvel's is: under Wine a pointer that no move has placed yet can
    // keep the window under it busy with hit tests, which would be counted as the run's.
    ASSERT_TRUE(placeCursorAt({GetSystemMetrics(SM_CXSCREEN) - 5, 5}));

    PostMessageW(findControl(ready.form1, "open7"), BM_CLICK, 0, 0);
    const BaselineProgram reader = rawReader(ready.workspace);
    ASSERT_NE(reader.handle(), nullptr);
    // Korvel's compiler and the reader's: both write from now on.
    ASSERT_TRUE(waitUntil([] { return processesNamed(L"mtasc.exe").size() == 2; }));

    const std::optional<double> korvelBefore = cpuMilliseconds(ready.korvel.handle());
    const std::optional<double> readerBefore = cpuMilliseconds(reader.handle());
    Sleep(measuredMilliseconds);
    const std::optional<double> korvelAfter = cpuMilliseconds(ready.korvel.handle());
    const std::optional<double> readerAfter = cpuMilliseconds(reader.handle());
    const bool bothStillWrite = processesNamed(L"mtasc.exe").size() == 2;
    endCompilers();

    ASSERT_TRUE(korvelBefore && korvelAfter) << "Korvel's CPU time cannot be told";
    ASSERT_TRUE(readerBefore && readerAfter) << "the reader's CPU time cannot be told";
    ASSERT_TRUE(bothStillWrite) << "a compiler ended before the time was over";
    wintest::printFigure("CPU time over 30 s of output, a byte each 10 ms", *korvelAfter - *korvelBefore, "ms",
                         "a raw blocking reader over the same 30 s:", *readerAfter - *readerBefore);
}

}  // namespace
}  // namespace korvel::e2e
