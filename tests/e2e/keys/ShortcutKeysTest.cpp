#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "harness/Harness.h"
#include "harness/KeyPresses.h"
#include "harness/KorvelTest.h"
#include "harness/ProcessWindows.h"
#include "harness/StandinLog.h"
#include "harness/TabFocus.h"
#include "harness/Workspace.h"
#include "support/CaseNames.h"

namespace korvel::e2e {
namespace {

using std::chrono::milliseconds;

constexpr Keystroke f5{VK_F5};
constexpr Keystroke ctrlReturn{VK_RETURN, withCtrl};
// Long enough for a 250 ms shortcut timer and the compile it starts.
constexpr milliseconds quietPeriod{1000};

// Korvel in compile mode with every path pointing at the stand-ins.
class KeysTest : public KorvelTest {
protected:
    // The base class goes first, since the paths are typed into the main window it brings up.
    void SetUp() override {
        KorvelTest::SetUp();
        fillPathsForCompile(form1, workspace);
    }
    // Shows the window by the user's own means and returns it.
    HWND show(const std::string& name) {
        // Form1 matches neither branch and needs no click; the wait at the end returns it.
        if (name == "miniBar") {
            click(form1, "miniOpen");
        } else if (name == "frmDOSOutput") {
            // The output window appears after a compile that prints something.
            workspace.setCompilerScript("err Warning : unused variable x\n");
            click(form1, "open7");
            // The click leads to two logged command lines. Both are awaited before the log is
            // cleared, or the later one would turn up in the test's own log.
            if (!waitUntil([&] { return workspace.loggedCommandLines().size() == 2; })) return nullptr;
            // The compile that opened the window must not count: the cases compare exact numbers
            // from an empty log.
            workspace.clearLog();
        }
        return korvel->waitForVisibleWindow(name);
    }
    // The qualification is needed because this member hides the free function of the same name.
    int compilerRuns() const { return e2e::compilerRuns(workspace); }

    // Made before Korvel starts: Korvel passes its environment on to the stand-ins.
    StandinWorkspace workspace;
};

struct KeyCase {
    const char* window;
    Keystroke keystroke;
    int compilerRuns;
};

// Serves the case types that have a window and a keystroke. The inner call passes a Keystroke and
// so reaches the overload for keystrokes.
template <typename Case>
std::string describe(const Case& keyCase) {
    return keyCase.window + std::string(" ") + describe(keyCase.keystroke);
}
// GoogleTest finds PrintTo by argument-dependent lookup and uses it to show the parameter of a
// failed case.
void PrintTo(const KeyCase& keyCase, std::ostream* out) { *out << describe(keyCase); }

class ShortcutKeyTest : public KeysTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ShortcutKeyTest, RunsTheShortcutActionOnceOrNotAtAll) {
    const KeyCase& keyCase = GetParam();
    HWND target = show(keyCase.window);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(bringToForeground(target));
    // Taken before the press, so the measured time covers the whole of the timer's delay.
    const auto pressed = std::chrono::steady_clock::now();
    press(keyCase.keystroke);
    // Cases that expect no run have nothing to wait for and rest on the quiet period alone.
    if (keyCase.compilerRuns > 0) {
        ASSERT_TRUE(waitUntil([&] { return compilerRuns() > 0; }));
        if (keyCase.keystroke.key == VK_F5) {
            // 240 is 10 ms less than the timer's 250, which leaves room for clock granularity. The
            // check covers F5 with modifiers as well, as only the key is compared.
            EXPECT_GE(std::chrono::steady_clock::now() - pressed, milliseconds(240)) << "F5 only arms the timer";
        }
    }
    Sleep(quietPeriod.count());
    EXPECT_EQ(compilerRuns(), keyCase.compilerRuns);
}

std::vector<KeyCase> keyCases() {
    struct Row {
        Keystroke keystroke;
        int runsInMainAndOutputWindow;
        int runsOnBar;
    };
    const Row rows[] = {{{VK_F5}, 1, 0},
                        {{VK_F5, withShift}, 1, 0},
                        {{VK_F5, withCtrl}, 1, 0},
                        {{VK_F5, withAlt}, 1, 0},
                        {{VK_RETURN, withCtrl}, 1, 1},
                        {{VK_RETURN}, 0, 0},
                        {{VK_RETURN, withCtrl | withShift}, 0, 0},
                        {{VK_RETURN, withCtrl | withAlt}, 0, 0}};
    std::vector<KeyCase> cases;
    // Three windows times eight rows make 24 cases. Plain F5, for example, expects 1 run in Form1
    // and frmDOSOutput but 0 on miniBar, while Ctrl+Return expects 1 in all three.
    for (const char* window : {"Form1", "frmDOSOutput", "miniBar"}) {
        for (const Row& row : rows) {
            const bool bar = std::string(window) == "miniBar";
            cases.push_back({window, row.keystroke, bar ? row.runsOnBar : row.runsInMainAndOutputWindow});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Keys, ShortcutKeyTest, ::testing::ValuesIn(keyCases()),
                         test_support::NameFromDescription{});

TEST_F(KeysTest, QuickF5PressesRunTheActionOnce) {
    ASSERT_TRUE(bringToForeground(form1));
    // Three presses in quick succession have to end in a single run; the pause below gives a
    // second one time to be logged.
    press(f5, 3);
    ASSERT_TRUE(waitUntil([&] { return compilerRuns() > 0; }));
    Sleep(quietPeriod.count());
    EXPECT_EQ(compilerRuns(), 1);
}

struct ReportCase {
    const char* window;
    Keystroke keystroke;
};

void PrintTo(const ReportCase& reportCase, std::ostream* out) { *out << describe(reportCase); }

class ReportedActionTest : public KeysTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(ReportedActionTest, ShowsTheMessageOnce) {
    HWND target = show(GetParam().window);
    ASSERT_NE(target, nullptr);
    // Changed only after show(), because the output window appears through a compile that needs
    // the working path. The field is on the main window, whichever window gets the key.
    setWindowText(findControl(form1, "Text1"), R"(C:\mtasc\compiler.exe)");
    ASSERT_TRUE(bringToForeground(target));
    press(GetParam().keystroke);
    HWND box = waitForMessageBox(korvel->id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(messageBoxText(box), "Please enter correct path to mttasc.exe!");
    Sleep(quietPeriod.count());  // read as a user would: the shortcut timer must not show it again meanwhile
    EXPECT_TRUE(closeAndSeeNoOther(box, korvel->id(), quietPeriod));
    EXPECT_EQ(focusedControl(form1), findControl(form1, "Text1")) << "the field at fault";
    EXPECT_EQ(compilerRuns(), 0);
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportedActionTest,
                         ::testing::Values(ReportCase{"Form1", f5}, ReportCase{"Form1", ctrlReturn},
                                           ReportCase{"frmDOSOutput", f5}, ReportCase{"miniBar", ctrlReturn}),
                         test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::e2e
