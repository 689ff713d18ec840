#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "harness/DebugPlayerFiles.h"
#include "harness/Harness.h"
#include "harness/KeyPresses.h"
#include "harness/KorvelTest.h"
#include "harness/LinkLines.h"
#include "harness/MouseClicks.h"
#include "harness/ProcessList.h"
#include "harness/ProcessWindows.h"
#include "harness/RegistryListing.h"
#include "harness/StandinLog.h"
#include "harness/Workspace.h"
#include "platform/win32/base/TextConversion.h"

namespace korvel::e2e {
namespace {

// The colour codes, time, level and module that come before the message in a line of Ruffle's log.
// The tests expect all of it to be gone from the window.
const std::string rufflePrefix = "\x1b[2m2024-05-01T10:23:45.123456Z\x1b[0m \x1b[32m INFO\x1b[0m "
                                 "\x1b[2mavm_trace\x1b[0m\x1b[2m:\x1b[0m ";

// Goes by program name, so it ends each process of that name that it may open, whoever started it.
// TerminateProcess returns before the process is gone; the wait of up to 5 seconds is what lets
// callers count on its files being closed.
void endPlayers() {
    for (const DWORD id : processesNamed(L"SAFlashPlayer.exe")) {
        const win32::UniqueHandle player(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id));
        if (!player) continue;
        TerminateProcess(player.get(), 1);
        WaitForSingleObject(player.get(), 5000);
    }
}

// Korvel set up to compile with the stand-ins, the player stand-in following a script of its own.
class TraceOutputTest : public KorvelTest {
protected:
    void SetUp() override {
        // Has to come before the base SetUp: a process gets its environment when it is created,
        // and Korvel hands its own on to the player.
        SetEnvironmentVariableW(L"KORVEL_PLAYER_SCRIPT", win32::toWide(workspace.path("player.txt")).c_str());
        DeleteFileW(mmCfgPath().c_str());
        KorvelTest::SetUp();
        fillPathsForCompile(form1, workspace);
    }
    void TearDown() override {
        // A script that ends in "window" keeps its player running until someone closes it, so
        // players are ended here by force.
        endPlayers();
        DeleteFileW(mmCfgPath().c_str());
        SetEnvironmentVariableW(L"KORVEL_PLAYER_SCRIPT", nullptr);
    }
    void setPlayerScript(const std::string& script) const {
        // The temporary stream closes at the end of the statement, so the script is complete on
        // disk before the test goes on.
        std::ofstream(win32::toWide(workspace.path("player.txt")).c_str(), std::ios::binary) << script;
    }
    HWND outputText() {
        // Looked up anew on each call, as the window may not be there yet; null until it is.
        HWND output = korvel->window("frmDOSOutput");
        return output ? findControl(output, "txtOutputs") : nullptr;
    }
    std::string shownOutput() {
        HWND text = outputText();
        return text ? windowText(text) : std::string();
    }
    // Waits until the output window is shown and its text holds `part`.
    bool waitForOutput(const std::string& part) {
        return waitUntil([&] {
            HWND output = korvel->window("frmDOSOutput");
            return output && IsWindowVisible(output) && shownOutput().find(part) != std::string::npos;
        });
    }
    bool playerRuns() { return !processesNamed(L"SAFlashPlayer.exe").empty(); }
    std::string heading() const { return "Trace output of " + workspace.swfPath() + ":\r\n"; }

    // Made before Korvel starts: Korvel passes its environment on to the stand-ins.
    StandinWorkspace workspace;
};

TEST_F(TraceOutputTest, DebugLogLinesAppearInOrderWhileThePlayerRunsAfterTheCompilersOutput) {
    // An earlier movie's log, longer than this one's: the player empties it when it starts.
    std::ofstream(playersOwnDebugLog().c_str(), std::ios::binary) << std::string(300, 'o') << "\r\n";
    workspace.setCompilerScript("err Warning : unused import flash.display\n");
    setPlayerScript("sleep 200\nstartlog\nlog frame 1\nsleep 600\nlog frame 2\nsleep 600\nlogpart frame\nsleep 400\n"
                    "log  3\nsleep 600\n");
    click(form1, "open7");
    ASSERT_TRUE(waitForOutput("frame 1\r\n")) << shownOutput();
    // One snapshot for the checks below, so that they judge the same moment.
    const std::string early = shownOutput();
    EXPECT_TRUE(playerRuns()) << "shown while the player runs";
    EXPECT_EQ(early.find("frame 2"), std::string::npos) << early;
    ASSERT_TRUE(waitForOutput("frame 2\r\n")) << shownOutput();
    EXPECT_EQ(shownOutput().find("frame 3"), std::string::npos) << "a half line waits for its end";
    ASSERT_TRUE(waitForOutput("frame 3\r\n")) << shownOutput();
    EXPECT_TRUE(waitUntil([&] { return !playerRuns(); }));
    // Leaves time for a late or repeated line to turn up; the comparison of the whole text would
    // then fail. It also proves that nothing of the old log's 300 letters was shown.
    Sleep(300);
    EXPECT_EQ(shownOutput(),
              "Warning : unused import flash.display\r\n" + heading() + "frame 1\r\nframe 2\r\nframe 3\r\n");
}

TEST_F(TraceOutputTest, TheLogThatMmCfgNamesIsFollowed) {
    const std::string log = workspace.path("named log.txt");
    // Written after SetUp, with Korvel already running, so a path that Korvel had read at its
    // start would miss it. The name holds a blank, which must not cut it short.
    std::ofstream(mmCfgPath().c_str(), std::ios::binary)
        << "ErrorReportingEnable=1\r\nTraceOutputFileEnable=1\r\nTraceOutputFileName=" << log << "\r\n";
    setPlayerScript("startlog\nlog to the named log\nsleep 300\n");
    click(form1, "open7");
    ASSERT_TRUE(waitForOutput("to the named log\r\n")) << shownOutput();
    EXPECT_EQ(shownOutput(), heading() + "to the named log\r\n");
}

TEST_F(TraceOutputTest, RuffleStyleLinesOnThePlayersOutputAppearCleaned) {
    // The two blanks in "second  line" are part of the message: cleaning may take the prefix away
    // but not squeeze the rest.
    setPlayerScript("out " + rufflePrefix + "hello from Ruffle\nsleep 300\nout " + rufflePrefix +
                    "second  line\nsleep 300\n");
    click(form1, "open7");
    ASSERT_TRUE(waitForOutput("second  line\r\n")) << shownOutput();
    EXPECT_EQ(shownOutput(), heading() + "hello from Ruffle\r\nsecond  line\r\n");
}

TEST_F(TraceOutputTest, ATraceLineThatNamesAPlaceIsALinkThatOpensTheEditorAsAnErrorLineDoes) {
    const std::string editor = workspace.path("editor.exe");
    CopyFileW(besideThisProgram(L"editor.exe").c_str(), win32::toWide(editor).c_str(), FALSE);
    // %l stands for the line and %f for the file: the traced place ends in ":3:", so the command
    // line expected below has 3 and the quoted source path in their places.
    storeSetting("Settings", "editor", "\"" + editor + "\" -line %l %f");
    setPlayerScript("out " + rufflePrefix + workspace.sourcePath() + ":3: x is 3\nwindow\n");
    click(form1, "open7");
    ASSERT_TRUE(waitForOutput(":3: x is 3\r\n")) << shownOutput();
    HWND output = korvel->window("frmDOSOutput");
    // Wide enough that no line wraps or scrolls, and clear of the player's window.
    SetWindowPos(output, nullptr, 40, 40, 820, 240, SWP_NOZORDER);
    bringToForeground(output);
    SendMessageW(outputText(), EM_SETSEL, 0, 0);
    const std::vector<POINT> links = linkLines(outputText(), "trace-link-line");
    // The heading holds a path too, that of the SWF, but has no line to go to.
    ASSERT_EQ(links.size(), 1u) << "the traced place, not the heading";
    // Drops the compiler's and the player's entries, leaving the log to what the click starts.
    workspace.clearLog();
    ASSERT_TRUE(clickAt(links[0], MouseButton::Left, 2));
    const std::string opened = "\"" + editor + "\" -line 3 \"" + workspace.sourcePath() + "\"";
    EXPECT_TRUE(waitUntil([&] {
        const std::vector<std::string> log = workspace.loggedCommandLines();
        return std::find(log.begin(), log.end(), opened) != log.end();
    })) << "not opened: " << opened;
}

TEST_F(TraceOutputTest, TheOutputWindowShowsCompilerOutputAndTraceLinesUnderTheirHeading) {
    workspace.setCompilerScript("out Classpath : C:/mtasc/std\n"
                                "err Warning : unused import flash.display\n"
                                "out Time spent : 0.031\n");
    // The log file and standard output are separate channels with no order between them. The
    // sleeps of 200 ms around the "out" line keep the traces far enough apart to be picked up in
    // the order written.
    setPlayerScript("startlog\nlog Main.main: started\nlog score = 0\nsleep 200\nout " + rufflePrefix +
                    workspace.sourcePath() + ":12: ball at 40, 120\nsleep 200\nlog level 1 loaded\nwindow\n");
    click(form1, "open7");
    ASSERT_TRUE(waitForOutput("level 1 loaded\r\n")) << shownOutput();
    EXPECT_EQ(shownOutput(), "Classpath : C:/mtasc/std\r\nWarning : unused import flash.display\r\n"
                             "Time spent : 0.031\r\n" + heading() +
                             "Main.main: started\r\nscore = 0\r\n" + workspace.sourcePath() +
                             ":12: ball at 40, 120\r\nlevel 1 loaded\r\n");
    HWND output = korvel->window("frmDOSOutput");
    SetWindowPos(output, nullptr, 40, 40, 820, 260, SWP_NOZORDER);
    bringToForeground(output);
    Sleep(300);
    saveScreenshot(output, "output-window-trace");
}

TEST_F(TraceOutputTest, QuitWhileAPlayerRunsLeavesItRunningAndKorvelEndsAtOnce) {
    // With "window" the player stays until it is closed, so it cannot have ended by itself when
    // the test looks for it.
    setPlayerScript("startlog\nlog playing\nwindow\n");
    click(form1, "open7");
    ASSERT_TRUE(waitForOutput("playing\r\n")) << shownOutput();
    click(form1, "schluss");
    EXPECT_TRUE(korvel->hasEnded(std::chrono::milliseconds(3000))) << "Korvel waits for nothing";
    // Looks again half a second after Korvel's end, to catch a player that goes down with it a
    // little later.
    Sleep(500);
    EXPECT_TRUE(playerRuns()) << "the player is left running";
}

}  // namespace
}  // namespace korvel::e2e
