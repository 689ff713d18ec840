#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "harness/Harness.h"
#include "harness/KeyPresses.h"
#include "harness/KorvelTest.h"
#include "harness/ProcessList.h"
#include "harness/StandinLog.h"
#include "harness/Workspace.h"
#include "support/CaseNames.h"

namespace korvel::e2e {
namespace {

using namespace std::chrono_literals;

// Korvel with every path pointing at the stand-ins, and a compiler stand-in that misbehaves.
class HostileTest : public KorvelTest {
protected:
    void SetUp() override {
        KorvelTest::SetUp();
        fillPathsForCompile(form1, workspace);
    }
    void TearDown() override {
        // A compiler a failed test left behind must not count in the next one.
        for (const DWORD id : compilerProcesses()) {
            const win32::UniqueHandle process(OpenProcess(PROCESS_TERMINATE, FALSE, id));
            if (process) TerminateProcess(process.get(), 1);
        }
    }
    static std::vector<DWORD> compilerProcesses() { return processesNamed(L"mtasc.exe"); }
    HWND outputWindow() const { return korvel->window("frmDOSOutput"); }
    std::string outputText() const {
        HWND output = outputWindow();
        return output ? windowText(findControl(output, "txtOutputs")) : std::string();
    }
    bool outputWindowShown() const { return outputWindow() && IsWindowVisible(outputWindow()); }
    bool playerStarted(int version = 7) const {
        const std::string player = playerCommandLine(workspace, version, workspace.swfPath());
        for (const std::string& line : workspace.loggedCommandLines()) {
            if (line == player) return true;
        }
        return false;
    }
    // Waits until the compiler and the helpers it started run: `count` processes in all.
    bool compilerRunning(size_t count) const {
        return waitUntil([&] { return compilerProcesses().size() == count; });
    }
    // Whether the window's thread handles a message within a second.
    static bool answers(HWND window) {
        DWORD_PTR result = 0;
        return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &result) != 0;
    }
    // Korvel, the compiler and its helpers all end within a second of the request.
    void expectAllEndWithinASecond(const std::function<void()>& request) {
        request();
        waitUntil([&] { return korvel->hasEnded() && compilerProcesses().empty(); }, 1000ms);
        EXPECT_TRUE(korvel->hasEnded()) << "Korvel still runs";
        EXPECT_EQ(compilerProcesses().size(), 0u) << "compiler processes left";
        EXPECT_FALSE(playerStarted()) << "a run ended so starts no player";
    }

    // Made before Korvel starts: Korvel passes its environment on to the stand-ins.
    StandinWorkspace workspace;
};

struct HostileCase {
    const char* description;
    const char* script;
    // What the output window holds: all of it once a run has ended, its beginning while one runs on.
    const char* output;
    int lines;          // the lines the window shows that in once the run has ended; 0: one wraps, not counted
    bool playerStarts;  // once the run has ended
    size_t runsOnIn;    // the processes of a compiler that never ends (with its helpers); 0: it ends
};

void PrintTo(const HostileCase& hostile, std::ostream* out) { *out << hostile.description; }

class HostileCompilerTest : public HostileTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileCompilerTest, OutputPlayerAndQuit) {
    const HostileCase& hostile = GetParam();
    workspace.setCompilerScript(hostile.script);
    click(form1, "open7");
    if (!hostile.runsOnIn) {
        // Over once the player has started or the output window has shown the run's end.
        ASSERT_TRUE(waitUntil([&] { return playerStarted() || outputWindowShown(); }));
        Sleep(1000);  // a player that should not start, or one that starts after the window
        EXPECT_EQ(outputText(), hostile.output);
        if (hostile.lines) {
            EXPECT_EQ(SendMessageW(findControl(outputWindow(), "txtOutputs"), EM_GETLINECOUNT, 0, 0), hostile.lines);
        }
        EXPECT_EQ(playerStarted(), hostile.playerStarts);
        EXPECT_TRUE(compilerProcesses().empty());
        return;
    }
    ASSERT_TRUE(compilerRunning(hostile.runsOnIn));
    // First: reading the text of a Korvel that does not answer would wait for good.
    ASSERT_TRUE(answers(form1));
    EXPECT_TRUE(waitUntil([&] { return outputText().starts_with(hostile.output); })) << outputText();
    expectAllEndWithinASecond([&] { click(form1, "schluss"); });
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, HostileCompilerTest,
    ::testing::Values(
        HostileCase{"prints CR-only lines", "errcr Compiling 1\nerrcr Compiling 2\nerr Done\n",
                    "Compiling 1\rCompiling 2\rDone\r\n", 4, true, 0},
        HostileCase{"crashes with an access violation", "crash\n",
                    "The compiler ended with exit code 0xC0000005.\r\n", 0, false, 0},
        HostileCase{"reads its input", "readinput\nerr read to the end\n", "read to the end\r\n", 2, true, 0},
        HostileCase{"hangs silently", "hang\n", "", 0, false, 1},
        HostileCase{"hangs after a message", "err Compiling Main.as\nhang\n", "Compiling Main.as\r\n", 0, false, 1},
        HostileCase{"hangs leaving a helper that writes", "err Compiling Main.as\nhelper\nhang\n",
                    "Compiling Main.as\r\nhelper alive\r\n", 0, false, 2}),
    test_support::NameFromDescription{});

// The ways of closing the program while a compiler and its helper run on.
enum class Closing { QuitButton, QuitKey, OptionsCloseBox, BarCloseBox };

struct ClosingCase {
    const char* description;
    Closing closing;
};

void PrintTo(const ClosingCase& closing, std::ostream* out) { *out << closing.description; }

class ClosingDuringRunTest : public HostileTest, public ::testing::WithParamInterface<ClosingCase> {
protected:
    void close(HWND bar) {
        switch (GetParam().closing) {
            case Closing::QuitButton:
                click(form1, "schluss");
                break;
            case Closing::QuitKey:
                ASSERT_TRUE(bringToForeground(form1));
                press({'Q', withAlt});
                break;
            case Closing::OptionsCloseBox:
                PostMessageW(form1, WM_CLOSE, 0, 0);
                break;
            case Closing::BarCloseBox:
                PostMessageW(bar, WM_CLOSE, 0, 0);
                break;
        }
    }
};

TEST_P(ClosingDuringRunTest, EndsKorvelTheCompilerAndItsHelper) {
    const bool fromBar = GetParam().closing == Closing::BarCloseBox;
    workspace.setCompilerScript("helper\nhang\n");
    HWND started = form1;
    if (fromBar) {
        click(form1, "miniOpen");
        started = korvel->waitForVisibleWindow("miniBar");
        ASSERT_NE(started, nullptr);
    }
    click(started, "open7");
    ASSERT_TRUE(compilerRunning(2));
    expectAllEndWithinASecond([&] { close(started); });
}

INSTANTIATE_TEST_SUITE_P(DuringARun, ClosingDuringRunTest,
                         ::testing::Values(ClosingCase{"Quit button", Closing::QuitButton},
                                           ClosingCase{"Quit key Alt+Q", Closing::QuitKey},
                                           ClosingCase{"close box of the options window", Closing::OptionsCloseBox},
                                           ClosingCase{"close box of the launch bar", Closing::BarCloseBox}),
                         test_support::NameFromDescription{});

TEST_F(HostileTest, DuringAHangingRunTheWindowsAnswerAndActionsAndASecondStartAreIgnored) {
    workspace.setCompilerScript("err Compiling Main.as\nhang\n");
    click(form1, "open7");
    ASSERT_TRUE(compilerRunning(1));
    const bool answered = answers(form1);
    EXPECT_TRUE(answered);
    RECT before{};
    GetWindowRect(form1, &before);
    // Posted: a Korvel that does not answer must fail the test, not hang it.
    SetWindowPos(form1, nullptr, before.left + 40, before.top + 30, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
    EXPECT_TRUE(waitUntil([&] {
        RECT after{};
        GetWindowRect(form1, &after);
        return after.left == before.left + 40;
    }, 1000ms)) << "the window moves";
    // Its painting is asked for and waited on: only of a window that answers.
    if (answered) saveScreenshot(form1, "hostile-options-window-during-a-hanging-run");

    {
        KorvelProcess second;
        EXPECT_TRUE(second.hasEnded(2000ms)) << "the second start was not answered";
        EXPECT_EQ(second.exitCode(), 0u);
    }
    click(form1, "open8");
    Sleep(1000);  // the shortcut the second start handed over, and the click, if they were taken
    EXPECT_EQ(compilerRuns(workspace), 1);
    EXPECT_EQ(compilerProcesses().size(), 1u);
    EXPECT_FALSE(playerStarted(8));
    expectAllEndWithinASecond([&] { click(form1, "schluss"); });
}

TEST_F(HostileTest, ClosingTheOutputWindowDuringARunHidesItAndTheOutputKeepsComing) {
    workspace.setCompilerScript("err Warning : unused\n");
    click(form1, "open7");
    ASSERT_TRUE(waitUntil([&] { return outputWindowShown() && playerStarted(); }));
    workspace.clearLog();

    workspace.setCompilerScript("helper\nhang\n");
    click(form1, "open7");
    ASSERT_TRUE(compilerRunning(2));
    ASSERT_TRUE(answers(form1));
    ASSERT_TRUE(waitUntil([&] { return outputText().starts_with("helper alive\r\n"); })) << outputText();
    HWND output = outputWindow();
    saveScreenshot(output, "hostile-output-window-during-a-run");
    PostMessageW(output, WM_CLOSE, 0, 0);
    EXPECT_TRUE(waitUntil([&] { return !IsWindowVisible(output); }));
    EXPECT_TRUE(IsWindow(output)) << "hidden, not closed";
    const size_t hiddenWith = outputText().size();
    EXPECT_TRUE(waitUntil([&] { return outputText().size() > hiddenWith; })) << "output still arrives";
    EXPECT_EQ(compilerProcesses().size(), 2u) << "the run goes on";
    expectAllEndWithinASecond([&] { click(form1, "schluss"); });
}

TEST_F(HostileTest, KorvelEndedFromOutsideTakesTheCompilerAndItsHelperAlong) {
    workspace.setCompilerScript("helper\nhang\n");
    click(form1, "open7");
    ASSERT_TRUE(compilerRunning(2));
    TerminateProcess(korvel->handle(), 1);
    EXPECT_TRUE(waitUntil([&] { return compilerProcesses().empty(); }, 1000ms));
}

}  // namespace
}  // namespace korvel::e2e
