// Prints what Korvel.exe holds after 100, 200 and 300 compiles by F5, each showing the output
// window, which is closed again, next to what it held after the first compile: flat figures say
// that a compile leaves nothing behind.
#include <windows.h>

#include <psapi.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "benchmarks/ReadyToCompile.h"
#include "harness/Harness.h"
#include "harness/KeyPresses.h"
#include "harness/StandinLog.h"
#include "harness/Workspace.h"
#include "support/BenchmarkFigures.h"
#include "support/win32/GuiObjects.h"

namespace korvel::e2e {
namespace {

// Warnings only: the output window shows them and the player starts.
constexpr const char* compilerScript =
    "err Main.as:4: characters 8-12 : Warning : the variable x is never read\n"
    "err Main.as:9: characters 2-7 : Warning : unused import flash.display\n"
    "err Warning : 2 warnings\n";
// What the script above must look like in the window: the same lines without the leading "err",
// each ended by CR LF. The test compares the whole text, so both constants change together.
constexpr const char* compilerOutput =
    "Main.as:4: characters 8-12 : Warning : the variable x is never read\r\n"
    "Main.as:9: characters 2-7 : Warning : unused import flash.display\r\n"
    "Warning : 2 warnings\r\n";
constexpr int runsBetweenFigures = 100;
// Three figures, 100 runs apart, make the 300 compiles in the test's name.
constexpr int figuresTaken = 3;

// All four are doubles so that one pointer to member can choose which of them printHoldings
// prints.
struct Holdings {
    double gdiObjects;
    double windows;
    double workingSetKb;
    double pagefileKb;
};

Holdings holdingsOf(HANDLE process) {
    const support::GuiObjects objects = support::guiObjectsOf(process);
    PROCESS_MEMORY_COUNTERS memory{};
    // The size has to be set before the call. Should the call fail, the zeroed struct gives
    // figures of 0.
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(process, &memory, sizeof memory);
    // Bytes become KB; the division by 1024.0 keeps fractions, so 1536 bytes give 1.5.
    return {static_cast<double>(objects.gdi), static_cast<double>(objects.user), memory.WorkingSetSize / 1024.0,
            memory.PagefileUsage / 1024.0};
}

void printHoldings(const char* what, const char* unit, double Holdings::*figure, const Holdings& first,
                   const std::vector<Holdings>& later) {
    for (size_t taken = 0; taken < later.size(); ++taken) {
        // `taken` counts from 0, so the first row reads "after 100 runs" and the third "after 300
        // runs".
        const std::string row =
            std::string(what) + " after " + std::to_string((taken + 1) * runsBetweenFigures) + " runs";
        wintest::printFigure(row.c_str(), later[taken].*figure, unit, "after the first run (run 0):", first.*figure);
    }
    const std::string growth = std::string(what) + " grown over " + std::to_string(later.size() * runsBetweenFigures) +
                               " runs";
    // The last figure minus the first, negative if the process shrank. `later` must not be empty,
    // as back() needs an element.
    wintest::printFigure(growth.c_str(), later.back().*figure - first.*figure, unit, "of run 0's:", first.*figure);
}

TEST(CompileRunsBenchmark, ThreeHundredCompilesWithTheOutputWindowClosedAfterEach) {
    ReadyToCompile ready(compilerScript);
    const StandinWorkspace& workspace = ready.workspace;
    const KorvelProcess& korvel = ready.korvel;
    const HWND form1 = ready.form1;
    ASSERT_NE(form1, nullptr);

    // A running total, as the log keeps the lines of earlier runs: 2 are awaited after the first
    // compile, 4 after the second.
    int loggedRuns = 0;
    // What went wrong, or nothing.
    const auto compileAndClose = [&]() -> std::string {
        // press names no window, so the options window has to be in front before F5 is sent.
        if (!bringToForeground(form1)) return "the options window did not come to the front";
        press(Keystroke{VK_F5});
        // The compiler, then the player: the run is over.
        loggedRuns += 2;
        // F5 only arms a timer in Korvel, so the compile starts some time after the key press and
        // the log is polled for it.
        if (!waitUntil([&] { return static_cast<int>(workspace.loggedCommandLines().size()) >= loggedRuns; })) {
            return "the compiler and the player did not both run";
        }
        const HWND output = korvel.waitForVisibleWindow("frmDOSOutput");
        if (!output) return "no output window";
        if (!waitUntil([&] { return windowText(findControl(output, "txtOutputs")) == compilerOutput; })) {
            return "the output window shows " + windowText(findControl(output, "txtOutputs"));
        }
        // Posted, so the benchmark does not block in Korvel's handling of the message. The wait
        // that follows keeps the next run from taking this window for its own.
        PostMessageW(output, WM_CLOSE, 0, 0);
        return waitUntil([&] { return !IsWindow(output); }) ? "" : "the output window stayed";
    };

    // The first compile stays outside the figures: what is made once and kept then counts as the
    // starting level and not as growth.
    ASSERT_EQ(compileAndClose(), "") << "the first run";
    const Holdings first = holdingsOf(korvel.handle());
    std::vector<Holdings> later;
    for (int taken = 0; taken < figuresTaken; ++taken) {
        for (int run = 0; run < runsBetweenFigures; ++run) {
            // Numbers the runs from 1 within the 300: `taken` 1 and `run` 0 give run 101. A
            // failure ends the test, since the later counts of log lines would no longer fit.
            ASSERT_EQ(compileAndClose(), "") << "run " << taken * runsBetweenFigures + run + 1;
        }
        later.push_back(holdingsOf(korvel.handle()));
    }
    // The first run and the 300 measured ones make 301, so a compile started twice by one key
    // press would show here.
    EXPECT_EQ(compilerRuns(workspace), 1 + figuresTaken * runsBetweenFigures);

    printHoldings("GDI objects", "", &Holdings::gdiObjects, first, later);
    printHoldings("windows and controls", "", &Holdings::windows, first, later);
    printHoldings("working set", "KB", &Holdings::workingSetKb, first, later);
    printHoldings("pagefile usage", "KB", &Holdings::pagefileKb, first, later);
}

}  // namespace
}  // namespace korvel::e2e
