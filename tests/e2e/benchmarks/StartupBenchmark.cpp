// Prints what a start and a second start of Korvel.exe cost, each next to the plainest program
// doing the same work: a bare window of the options window's size, and a program that finds
// the running instance's window, sends it one message and ends. The start also next to that bare
// window with the same children as the options window's first frame: what the platform asks
// for the controls alone. Then the phases of both starts, as Korvel marks them when asked to.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Main.h"
#include "benchmarks/StartupPhases.h"
#include "harness/Harness.h"
#include "harness/ProcessWindows.h"
#include "harness/StandinLog.h"
#include "harness/Workspace.h"
#include "platform/ApplicationTitle.h"
#include "platform/win32/base/TextConversion.h"
#include "support/BenchmarkFigures.h"

namespace korvel::e2e {
namespace {

using wintest::Clock;
using wintest::millisecondsSince;

// The last marks of a start that shows the options window and of one that hands over.
constexpr const char* startedMark = "work put off until then";
constexpr const char* handedOverMark = "handed over";

// The figure is in milliseconds: polled at about that step. What never comes fails the
// benchmark rather than holding it up.
double millisecondsUntil(Clock::time_point start, const std::function<bool()>& condition) {
    constexpr auto patience = std::chrono::seconds(30);
    while (!condition()) {
        if (Clock::now() - start > patience) {
            ADD_FAILURE() << "not reached within " << patience.count() << " s";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return millisecondsSince(start);
}

// A program started with `arguments`; ended when the object goes.
class StartedProgram {
public:
    StartedProgram(const std::wstring& path, const std::wstring& arguments) {
        std::wstring commandLine = L"\"" + path + L"\" " + arguments;
        STARTUPINFOW startup{sizeof startup};
        PROCESS_INFORMATION started{};
        if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                           &started)) {
            process_.reset(started.hProcess);
            CloseHandle(started.hThread);
            id_ = started.dwProcessId;
        }
    }
    ~StartedProgram() {
        if (process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) {
            TerminateProcess(process_.get(), 1);
            WaitForSingleObject(process_.get(), 5000);
        }
    }
    DWORD id() const { return id_; }
    bool hasEnded() const { return !process_ || WaitForSingleObject(process_.get(), 0) == WAIT_OBJECT_0; }

private:
    win32::UniqueHandle process_;
    DWORD id_ = 0;
};

// A start is measured once the one before has gone: the desktop repaints where that one's
// windows were, and would otherwise do it in the next start's time. Made before a start's
// program, it waits after that program has ended.
struct DesktopSettlesAfterwards {
    ~DesktopSettlesAfterwards() { std::this_thread::sleep_for(std::chrono::milliseconds(500)); }
};

// The time until the options window of a fresh Korvel is visible. `look` is shown that window
// once the start has done all its work.
double korvelStart(StartupPhases& phases, const std::function<void(HWND form1)>& look = {}) {
    const DesktopSettlesAfterwards settles;
    const Clock::time_point start = Clock::now();
    KorvelProcess korvel;
    // Looked for as the bare window is, so that both pay the same for being watched: the options
    // window is the only one a start shows.
    const double took = millisecondsUntil(start, [&] { return !visibleTopLevelWindows(korvel.id()).empty(); });
    phases.takeStart(startedMark);
    if (look) look(korvel.window("Form1"));
    return took;
}

SIZE outerSize(HWND window) {
    RECT frame;
    GetWindowRect(window, &frame);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// The children that the first frame of `form1` shows, top to bottom, as bare_controls reads them.
std::string shownChildrenList(HWND form1) {
    std::ostringstream list;
    for (HWND child = GetWindow(form1, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        wchar_t className[64] = {};
        GetClassNameW(child, className, 64);
        const std::wstring kind = className;
        LRESULT items = 0;
        if (kind == WC_TABCONTROLW) items = SendMessageW(child, TCM_GETITEMCOUNT, 0, 0);
        if (kind == WC_COMBOBOXW) items = SendMessageW(child, CB_GETCOUNT, 0, 0);
        std::string text = support::windowText(child);
        std::replace_if(text.begin(), text.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
        const RECT place = placeInParent(child);
        list << win32::toUtf8(kind) << std::hex << '\t' << GetWindowLongW(child, GWL_STYLE) << '\t'
             << GetWindowLongW(child, GWL_EXSTYLE) << std::dec << '\t' << place.left << '\t' << place.top << '\t'
             << place.right - place.left << '\t' << place.bottom - place.top << '\t' << items << '\t' << text << '\n';
    }
    return list.str();
}

double bareWindowStart(const std::wstring& program, SIZE size, const std::wstring& moreArguments = L"") {
    const DesktopSettlesAfterwards settles;
    const Clock::time_point start = Clock::now();
    StartedProgram bare(besideThisProgram(program),
                        std::to_wstring(size.cx) + L" " + std::to_wstring(size.cy) + moreArguments);
    return millisecondsUntil(start, [&] { return !visibleTopLevelWindows(bare.id()).empty(); });
}

TEST(StartupBenchmark, StartAndSecondStart) {
    clearStoredSettings();
    StartupPhases startPhases;
    SIZE form1Size{};
    StandinWorkspace workspace;
    const std::wstring childrenFile = win32::toWide(workspace.path("first frame.txt"));
    // Left out of the figures: it gives the baselines the options window's size and children from
    // the first round on, and no round measures a start with the system's caches cold.
    std::string children;
    korvelStart(startPhases, [&](HWND form1) {
        form1Size = outerSize(form1);
        children = shownChildrenList(form1);
    });
    std::ofstream(childrenFile.c_str(), std::ios::binary) << children;
    const auto childCount = std::count(children.begin(), children.end(), '\n');
    EXPECT_GT(childCount, 0) << "the options window showed no children to copy";
    startPhases.forgetStarts();
    // Each round starts the bare window, the window with the same children and Korvel in turn.
    const std::vector<double> start = wintest::roundMedians({
        [&] { return bareWindowStart(L"bare_window.exe", form1Size); },
        [&] { return bareWindowStart(L"bare_controls.exe", form1Size, L" \"" + childrenFile + L"\""); },
        [&] { return korvelStart(startPhases); },
    });
    wintest::printFigure("start until the options window is visible", start[2], "ms",
                         "a bare Win32 window of the same size:", start[0]);
    // Not a goal: how near the start comes to what its controls cost the platform.
    const std::string withChildren = "that window with the same " + std::to_string(childCount) + " children:";
    wintest::printFigure("the same start", start[2], "ms", withChildren.c_str(), start[1]);

    KorvelProcess first;
    const HWND form1 = first.waitForVisibleWindow("Form1");
    ASSERT_NE(form1, nullptr);
    StartupPhases secondStartPhases;
    fillPathsForCompile(form1, workspace);
    const std::wstring pingArguments =
        L"\"" + win32::toWide(app::applicationWindowClass) + L"\" \"" + win32::toWide(platform::applicationTitle) + L"\"";
    // The timer that a handed-over F5 arms before the compile starts.
    constexpr double timerMilliseconds = 250;

    std::vector<double> lifetimes;
    std::vector<double> pingLifetimes;
    const wintest::PairedMedians toCompiler = wintest::pairedMedians(
        [&] {
            const int compilesBefore = compilerRuns(workspace);
            const Clock::time_point begin = Clock::now();
            KorvelProcess second;
            lifetimes.push_back(millisecondsUntil(begin, [&] { return second.hasEnded(); }));
            EXPECT_EQ(second.exitCode(), 0u);
            const double took = millisecondsUntil(begin, [&] { return compilerRuns(workspace) > compilesBefore; });
            secondStartPhases.takeStart(handedOverMark);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the compile ends
            return took - timerMilliseconds;
        },
        [&] {
            const int compilesBefore = compilerRuns(workspace);
            const Clock::time_point begin = Clock::now();
            {
                StartedProgram ping(besideThisProgram(L"ping_window.exe"), pingArguments);
                pingLifetimes.push_back(millisecondsUntil(begin, [&] { return ping.hasEnded(); }));
            }
            StartedProgram compiler(win32::toWide(workspace.compilerPath()),
                                    L"\"" + win32::toWide(workspace.sourcePath()) + L"\"");
            const double took = millisecondsUntil(begin, [&] { return compilerRuns(workspace) > compilesBefore; });
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            return took;
        });
    wintest::printFigure("second start, its own lifetime", wintest::median(lifetimes), "ms",
                         "find a window, send one message, end:", wintest::median(pingLifetimes));
    wintest::printFigure("second start until the compiler starts, minus the timer", toCompiler.korvel, "ms",
                         "that ping, then the compiler started directly:", toCompiler.baseline);
    startPhases.print("Phases of a start");
    secondStartPhases.print("Phases of a second start");
}

}  // namespace
}  // namespace korvel::e2e
