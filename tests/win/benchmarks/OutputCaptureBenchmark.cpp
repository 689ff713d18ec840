// Prints how much longer it takes to capture 10 MB of compiler-like output into the output window
// than to read the same output from the pipe with no window at all. The goal is at most twice.
// The child writes as fast as the pipe takes it, so that the figures are the reader's.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "../InProcessProgram.h"
#include "platform/win32/base/TextConversion.h"
#include "ui/output/FrmDOSOutput.h"

namespace korvel::wintest {
namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t outputBytes = 10 * 1024 * 1024;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double pipeAloneSeconds(const std::string& commandLine) {
    support::RecordingMessageBox messages;
    process::PipeDOSOutputs runner(messages);
    size_t received = 0;
    runner.ReceiveOutputs = [&received](const std::string& piece) { received += piece.size(); };
    const Clock::time_point start = Clock::now();
    runner.ExecuteCommand(commandLine);
    const double seconds = secondsSince(start);
    EXPECT_GE(received, outputBytes);
    return seconds;
}

TEST(OutputCaptureBenchmark, TenMegabytesIntoTheOutputWindow) {
    const std::string child = win32::toUtf8(support::besideThisProgram(L"output_flood.exe"));
    const std::string commandLine = "\"" + child + "\" " + std::to_string(outputBytes);
    InProcessProgram app;
    ui::CompilerOutput& output = app.program.frmDOSOutput();
    output.show();
    pumpMessages();

    // The pipe alone before and after, so that neither side has the colder start.
    const double pipeBefore = pipeAloneSeconds(commandLine);
    const Clock::time_point start = Clock::now();
    output.losGehts(commandLine);
    pumpMessages();  // the last refresh, once the run has returned
    const double window = secondsSince(start);
    const double pipeAfter = pipeAloneSeconds(commandLine);

    const double pipe = (pipeBefore + pipeAfter) / 2;
    const size_t bytes = output["txtOutputs"].text().size();
    std::printf("10 MB of output (%zu bytes in lines of about 70)\n", bytes);
    std::printf("  pipe alone:        %.2f s and %.2f s\n", pipeBefore, pipeAfter);
    std::printf("  into the window:   %.2f s\n", window);
    std::printf("  ratio:             %.2f (goal: at most 2)\n", window / pipe);
    EXPECT_GE(bytes, outputBytes);
    output.close();
}

}  // namespace
}  // namespace korvel::wintest
