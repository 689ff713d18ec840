#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "harness/Harness.h"
#include "harness/KeyPresses.h"
#include "harness/KorvelTest.h"
#include "harness/MenuBarClicks.h"
#include "harness/MouseClicks.h"
#include "harness/ProcessWindows.h"
#include "harness/RegistryListing.h"
#include "harness/ScreenPixels.h"
#include "harness/StandinLog.h"
#include "harness/Workspace.h"
#include "platform/win32/base/TextConversion.h"

namespace korvel::e2e {
namespace {

// The output window's context menu: Open in editor, Editor command line, Copy, then the two
// switches and the trace log command.
constexpr int contextMenuItems = 6;

// Korvel with every path pointing at the stand-ins.
class CompileOnSaveTest : public KorvelTest {
protected:
    void SetUp() override {
        KorvelTest::SetUp();
        fillPathsForCompile(form1, workspace);
    }
    // Opens the options window's system menu with Alt+Space.
    HWND openSystemMenu() const {
        if (!bringToForeground(form1)) return nullptr;
        press({VK_SPACE, withAlt});
        HWND popup = nullptr;
        waitUntil([&] { return (popup = shownPopupMenu(korvel->id())) != nullptr; });
        return popup;
    }
    // Picks an item of the system menu by its access key.
    void chooseFromSystemMenu(WORD accessKey) const {
        ASSERT_NE(openSystemMenu(), nullptr) << "no system menu";
        press({accessKey});
        ASSERT_TRUE(waitUntil([&] { return shownPopupMenu(korvel->id()) == nullptr; }));
    }
    // A shot of the options window with its system menu, which is then closed.
    void showSystemMenu(const char* screenshot) const {
        HWND popup = openSystemMenu();
        ASSERT_NE(popup, nullptr) << "no system menu";
        RECT window, menu, both;
        GetWindowRect(form1, &window);
        GetWindowRect(popup, &menu);
        UnionRect(&both, &window, &menu);
        Sleep(300);  // the menu's first paint
        saveScreenshot(both, screenshot);
        closeMenu(korvel->id());
    }
    // Right-clicks the output's text and gives the context menu shown.
    HWND openContextMenu(HWND output) const {
        const RECT area = clientAreaOnScreen(findControl(output, "txtOutputs"));
        if (!clickAt({area.left + 20, area.bottom - 10}, MouseButton::Right)) return nullptr;
        HWND popup = nullptr;
        waitUntil([&] { return (popup = shownPopupMenu(korvel->id())) != nullptr; });
        Sleep(300);  // the menu's first paint
        return popup;
    }
    // A failed compile, whose output brings up the output window, which it gives; no player
    // comes up in front of it.
    HWND compileWithOutput() const {
        workspace.setCompilerScript("err " + workspace.sourcePath() + ":1: characters 0-5 : parse error\nexit 1\n");
        click(form1, "open7");
        HWND output = korvel->waitForVisibleWindow("frmDOSOutput");
        if (output) SetWindowPos(output, nullptr, 40, 40, 500, 240, SWP_NOZORDER);
        return output;
    }
    // Writes the source as an editor saves it.
    void saveSource(const std::string& text) const {
        std::ofstream(win32::toWide(workspace.sourcePath()).c_str(), std::ios::binary) << text;
    }
    void restart() {
        PostMessageW(form1, WM_CLOSE, 0, 0);
        ASSERT_TRUE(korvel->hasEnded(std::chrono::milliseconds(15000)));
        korvel = std::make_unique<KorvelProcess>(korvelFolder);
        form1 = korvel->waitForVisibleWindow("Form1");
        ASSERT_NE(form1, nullptr);
    }
    // The compiler's and the player's lines once both are logged, and after a while for any
    // run too many.
    std::vector<std::string> runsAfterASave() const {
        waitUntil([&] { return workspace.loggedCommandLines().size() >= 2; });
        Sleep(1500);
        return loggedRuns(workspace);
    }

    // Made before Korvel starts: Korvel passes its environment on to the stand-ins.
    StandinWorkspace workspace;
};

TEST_F(CompileOnSaveTest, SavingTheSourceTwiceQuicklyRunsOneCompileAndOpen) {
    ASSERT_NO_FATAL_FAILURE(chooseFromSystemMenu('V'));
    workspace.clearLog();
    saveSource("class Main { static function main() {} }\n");
    Sleep(60);
    saveSource("class Main { static function main() { trace(\"saved\"); } }\n");
    const std::vector<std::string> expected = {"compiler", playerCommandLine(workspace, 7, workspace.swfPath())};
    EXPECT_EQ(runsAfterASave(), expected);

    workspace.clearLog();
    saveSource("class Main { static function main() { trace(\"again\"); } }\n");
    EXPECT_EQ(runsAfterASave(), expected) << "each later save runs again";

    ASSERT_NO_FATAL_FAILURE(chooseFromSystemMenu('V'));
    workspace.clearLog();
    saveSource("class Main {}\n");
    Sleep(1500);
    EXPECT_TRUE(workspace.loggedCommandLines().empty()) << "turned off";
}

TEST_F(CompileOnSaveTest, BothSwitchesSurviveARestartAndShowInBothMenus) {
    ASSERT_NO_FATAL_FAILURE(chooseFromSystemMenu('P'));
    HWND output = compileWithOutput();
    ASSERT_NE(output, nullptr);
    ASSERT_TRUE(bringToForeground(output));
    HWND popup = openContextMenu(output);
    ASSERT_NE(popup, nullptr) << "no context menu";
    EXPECT_EQ(tickedRows(popup, contextMenuItems, "output-context-menu-switch-on"),
              (std::vector<bool>{false, false, false, false, true, false}))
        << "close previous movie, turned on in the system menu";
    press({'V'});
    ASSERT_TRUE(waitUntil([&] { return shownPopupMenu(korvel->id()) == nullptr; }));

    ASSERT_NO_FATAL_FAILURE(restart());
    EXPECT_EQ(listedSettings()["Settings\\compileOnSave"], "1");
    EXPECT_EQ(listedSettings()["Settings\\closePreviousMovie"], "1");
    ASSERT_NO_FATAL_FAILURE(showSystemMenu("options-system-menu-switches"));
    output = compileWithOutput();
    ASSERT_NE(output, nullptr);
    ASSERT_TRUE(bringToForeground(output));
    popup = openContextMenu(output);
    ASSERT_NE(popup, nullptr) << "no context menu";
    EXPECT_EQ(tickedRows(popup, contextMenuItems, "output-context-menu-switches"),
              (std::vector<bool>{false, false, false, true, true, false}));
    press({'P'});
    ASSERT_TRUE(waitUntil([&] { return shownPopupMenu(korvel->id()) == nullptr; }));

    workspace.setCompilerScript("");
    workspace.clearLog();
    saveSource("class Main { static function main() { trace(\"restarted\"); } }\n");
    const std::vector<std::string> expected = {"compiler", playerCommandLine(workspace, 7, workspace.swfPath())};
    EXPECT_EQ(runsAfterASave(), expected) << "compile on save is on after the restart";

    ASSERT_NO_FATAL_FAILURE(restart());
    EXPECT_EQ(listedSettings()["Settings\\compileOnSave"], "1");
    EXPECT_EQ(listedSettings()["Settings\\closePreviousMovie"], "0");
}

}  // namespace
}  // namespace korvel::e2e
