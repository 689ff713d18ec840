#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include "harness/Harness.h"
#include "harness/KeyPresses.h"
#include "harness/KorvelTest.h"
#include "harness/StandinLog.h"
#include "harness/TabFocus.h"
#include "harness/Workspace.h"
#include "support/CaseNames.h"

namespace korvel::e2e {
namespace {

// Korvel with every path pointing at the stand-ins, in compile mode.
class WorkflowsTest : public KorvelTest {
protected:
    void SetUp() override {
        KorvelTest::SetUp();
        fillPathsForCompile(form1, workspace);
    }
    // Waits until the log holds `count` lines.
    std::vector<std::string> waitForLog(size_t count) {
        // The result of the wait is dropped on purpose: after a timeout the caller gets the lines
        // there are, and its own check of the size fails with them.
        waitUntil([&] { return workspace.loggedCommandLines().size() >= count; });
        return workspace.loggedCommandLines();
    }
    // Gives the program time to do what it should not do.
    std::vector<std::string> logAfterAWhile() {
        // That something does not happen can only be seen by waiting, so each call costs the full
        // 1.5 seconds.
        Sleep(1500);
        return workspace.loggedCommandLines();
    }
    bool outputWindowShown() {
        HWND output = korvel->window("frmDOSOutput");
        return output && IsWindowVisible(output);
    }

    // Made before Korvel starts: Korvel passes its environment on to the stand-ins.
    StandinWorkspace workspace;
};

TEST_F(WorkflowsTest, CompileAndOpenInEachPlayerFromBothWindows) {
    HWND bar = korvel->window("miniBar");
    // The main window goes first, because the bar stays open for the second round once miniOpen
    // has brought it up.
    for (const bool fromBar : {false, true}) {
        if (fromBar) {
            click(form1, "miniOpen");
            ASSERT_TRUE(waitUntil([&] { return IsWindowVisible(bar) != FALSE; }));
        }
        for (const int version : {6, 7, 8}) {
            SCOPED_TRACE((fromBar ? "bar, player " : "main window, player ") + std::to_string(version));
            // Each round starts from an empty log, so the two lines awaited are this round's
            // compiler and player, not those of an earlier version.
            workspace.clearLog();
            click(fromBar ? bar : form1, ("open" + std::to_string(version)).c_str());
            const std::vector<std::string> log = waitForLog(2);
            ASSERT_EQ(log.size(), 2u);
            EXPECT_EQ(log[0], "\"" + workspace.compilerPath() + "\" -swf \"" + workspace.swfPath() +
                                  "\" -header 550:400:12:FFFFFF \"" + workspace.sourcePath() + "\"");
            EXPECT_EQ(log[1], playerCommandLine(workspace, version, workspace.swfPath()));
        }
    }
    EXPECT_FALSE(outputWindowShown()) << "the stand-in printed nothing";
}

TEST_F(WorkflowsTest, ErrorInTheOutputShowsTheWindowAndStartsNoPlayer) {
    workspace.setCompilerScript("err Main.as:3: characters 4-9 : parse error Unexpected ;\nexit 1\n");
    click(form1, "open7");
    // The window shows that the compiler's output has been handled; only from then on does the
    // wait below say something about a player that should not start.
    ASSERT_TRUE(waitUntil([&] { return outputWindowShown(); }));
    EXPECT_EQ(logAfterAWhile().size(), 1u) << "only the compiler ran";
    EXPECT_EQ(windowText(findControl(korvel->window("frmDOSOutput"), "txtOutputs")),
              "Main.as:3: characters 4-9 : parse error Unexpected ;\r\n");
    saveScreenshot(korvel->window("frmDOSOutput"), "output-window-error");
}

TEST_F(WorkflowsTest, FailureCodeWithoutErrorStartsNoPlayer) {
    // Unlike the parse error above, this message names no line or characters, so the test covers a
    // failure told by the exit code and not by an error place in the text.
    workspace.setCompilerScript("err File not found : Main.as\nexit 1\nnoswf\n");
    click(form1, "open8");
    ASSERT_TRUE(waitUntil([&] { return outputWindowShown(); }));
    EXPECT_EQ(logAfterAWhile().size(), 1u);
}

TEST_F(WorkflowsTest, OpenOnlyModeOpensTheOpenOnlyFile) {
    const std::string swf = workspace.swfPath();
    setWindowText(findControl(form1, "textNoCompile"), swf);
    click(form1, "checkNoCompile");
    // Ticking the box swaps one set of buttons for the other, so openPlayer7 may be clicked only
    // after it has appeared.
    ASSERT_TRUE(waitUntil([&] { return IsWindowVisible(findControl(form1, "openPlayer7")) != FALSE; }));
    EXPECT_FALSE(IsWindowVisible(findControl(form1, "open7")));
    click(form1, "openPlayer7");
    const std::vector<std::string> log = waitForLog(1);
    ASSERT_EQ(log.size(), 1u);
    // The first entry is already the player's, so no compiler ran before it.
    EXPECT_EQ(log[0], playerCommandLine(workspace, 7, swf));
}

// One faulty entry and what Korvel should make of it. `field` is both the control that gets `text`
// and the one expected to have the focus afterwards; `tab` counts from 0, as TCM_GETCURSEL does.
struct ReportCase {
    const char* description;
    const char* field;
    const char* text;
    const char* button;  // on the launch bar
    bool openOnly;
    const char* message;
    int tab;
};

// GoogleTest finds this through the argument's namespace, so it must stay in the one that holds
// ReportCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ReportCase& report, std::ostream* out) { *out << report.description; }

class ReportTest : public WorkflowsTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(ReportTest, ReportFromTheBarBringsTheMainWindowBackOnTheRightTabWithTheFieldFocused) {
    const ReportCase& report = GetParam();
    // Done before miniOpen, since the main window is hidden while the bar is shown.
    setWindowText(findControl(form1, report.field), report.text);
    if (report.openOnly) click(form1, "checkNoCompile");
    click(form1, "miniOpen");
    HWND bar = korvel->window("miniBar");
    ASSERT_TRUE(waitUntil([&] { return IsWindowVisible(bar) && !IsWindowVisible(form1); }));
    click(bar, report.button);
    HWND box = waitForMessageBox(korvel->id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(messageBoxText(box), report.message);
    EXPECT_EQ(windowText(box), "Korvel");
    closeMessageBox(box);
    EXPECT_TRUE(waitUntil([&] { return IsWindowVisible(form1) && !IsWindowVisible(bar); }));
    // The message carries no pointers, so it can be sent to a control of another process as it is.
    EXPECT_EQ(SendMessageW(findControl(form1, "SSTab1"), TCM_GETCURSEL, 0, 0), report.tab);
    // What the user types next lands in the field at fault.
    HWND field = findControl(form1, report.field);
    EXPECT_TRUE(waitUntil([&] { return focusedControl(form1) == field; }));
    // Without Shift the key types a small q. None of the texts in the table holds one, so finding
    // it proves that the key reached this field.
    press({'Q'});
    EXPECT_TRUE(waitUntil([&] { return windowText(field).find('q') != std::string::npos; })) << windowText(field);
    saveScreenshot(form1, "report-focus-" + test_support::testNameOf(report.description));
    // Neither compiler nor player may have run: the report comes instead of the launch, not after
    // it.
    EXPECT_TRUE(logAfterAWhile().empty());
}

// Each case spoils one field, the others keeping the paths from SetUp, so the message can only be
// about that one. The messages are compared letter by letter, "mttasc.exe" included. The first
// three fields are on tab 0, the player and open-only paths on tab 3.
INSTANTIATE_TEST_SUITE_P(
    Reports, ReportTest,
    ::testing::Values(ReportCase{"wrong compiler", "Text1", R"(C:\MTASC.EXE)", "open6", false,
                                 "Please enter correct path to mttasc.exe!", 0},
                      ReportCase{"wrong source", "textAs", "Main.txt", "open7", false,
                                 "Please enter correct path to ActionScript source file!", 0},
                      ReportCase{"wrong target", "textSwfSave", "movie", "open8", false,
                                 "Please enter correct path to target SWF file!", 0},
                      ReportCase{"wrong player 7", "textPlayer7", "player", "open7", false,
                                 "Please enter correct path to FlashPlayer 7!", 3},
                      ReportCase{"wrong open-only SWF", "textNoCompile", "clip.SWF", "openPlayer6", true,
                                 "Please enter correct path for SWF file!", 3}),
    test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::e2e
