// Prints what capturing compiler-like output into the shown output window costs, next to reading
// the same bytes from a pipe the plainest way (blocking reads of 64 KB, nothing done with them),
// and the working set that a 10 MB capture adds next to the size of the output itself. The child
// writes as fast as the pipe takes it, so that the figures are the reader's.
#include <windows.h>

#include <gtest/gtest.h>
#include <psapi.h>

#include <string>

#include "../InProcessProgram.h"
#include "support/BenchmarkFigures.h"
#include "platform/win32/base/TextConversion.h"
#include "platform/win32/base/UniqueHandle.h"
#include "ui/output/FrmDOSOutput.h"

namespace korvel::wintest {
namespace {

constexpr size_t megabyte = 1024 * 1024;

std::wstring floodCommandLine(size_t bytes) {
    return L"\"" + support::besideThisProgram(L"output_flood.exe") + L"\" " + std::to_wstring(bytes);
}

// The baseline: a pipe, the child, and ReadFile of 64 KB until the pipe ends.
size_t readPipeRaw(size_t bytes) {
    SECURITY_ATTRIBUTES security{sizeof security, nullptr, TRUE};
    win32::UniqueHandle readEnd;
    win32::UniqueHandle writeEnd;
    if (!CreatePipe(readEnd.put(), writeEnd.put(), &security, 0)) return 0;
    SetHandleInformation(readEnd.get(), HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{sizeof startup};
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd.get();
    startup.hStdError = writeEnd.get();
    PROCESS_INFORMATION started{};
    std::wstring commandLine = floodCommandLine(bytes);
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr, nullptr,
                        &startup, &started)) {
        return 0;
    }
    const win32::UniqueHandle process(started.hProcess);
    const win32::UniqueHandle thread(started.hThread);
    writeEnd.reset();
    static char block[64 * 1024];
    size_t received = 0;
    DWORD bytesRead = 0;
    while (ReadFile(readEnd.get(), block, sizeof block, &bytesRead, nullptr) && bytesRead > 0) received += bytesRead;
    WaitForSingleObject(process.get(), INFINITE);
    return received;
}

size_t workingSet() {
    PROCESS_MEMORY_COUNTERS counters{sizeof counters};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.WorkingSetSize;
}

class OutputCaptureBenchmark : public ::testing::Test {
protected:
    OutputCaptureBenchmark() {
        output.show();
        pumpMessages();
    }
    ~OutputCaptureBenchmark() override { output.close(); }

    // One capture as a compile makes it: the text emptied, the run, the last refresh after it.
    size_t capture(size_t bytes) {
        output["txtOutputs"].setText("");
        output.losGehts(win32::toUtf8(floodCommandLine(bytes)));
        pumpMessages();
        return output["txtOutputs"].text().size();
    }

    InProcessProgram app;
    ui::CompilerOutput& output = app.program.frmDOSOutput();
};

TEST_F(OutputCaptureBenchmark, OutputCapturedIntoTheShownWindow) {
    // Measured first, while the process holds nothing of earlier runs.
    const size_t before = workingSet();
    ASSERT_GE(capture(10 * megabyte), 10 * megabyte);
    const double added = static_cast<double>(workingSet() - before) / megabyte;
    printFigure("working set added by a 10 MB capture", added, "MB", "the output itself:", 10);

    for (const size_t megabytes : {1, 10}) {
        const size_t bytes = megabytes * megabyte;
        const PairedMedians medians = pairedMedians(
            [&] {
                const Clock::time_point start = Clock::now();
                EXPECT_GE(capture(bytes), bytes);
                return millisecondsSince(start);
            },
            [&] {
                const Clock::time_point start = Clock::now();
                EXPECT_GE(readPipeRaw(bytes), bytes);
                return millisecondsSince(start);
            });
        const std::string what = std::to_string(megabytes) + " MB of compiler output into the shown output window";
        printFigure(what.c_str(), medians.korvel, "ms", "the same bytes read raw in 64 KB blocks:", medians.baseline);
    }
}

}  // namespace
}  // namespace korvel::wintest
