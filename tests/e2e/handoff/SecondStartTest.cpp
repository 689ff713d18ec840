#include <windows.h>

#include <gtest/gtest.h>

#include "harness/Harness.h"
#include "harness/KeyPresses.h"
#include "harness/KorvelTest.h"
#include "harness/ProcessWindows.h"
#include "harness/StandinLog.h"
#include "harness/Workspace.h"
#include "support/CaseNames.h"

namespace korvel::e2e {
namespace {

constexpr const char* openOnlySwf = R"(C:\clips\intro clip.swf)";

enum class FirstInstance { CompileMode, OpenOnlyMode, BarInFront };

struct HandOffCase {
    const char* name;
    FirstInstance first;
};

void PrintTo(const HandOffCase& handOff, std::ostream* out) { *out << handOff.name; }

constexpr auto quietPeriod = std::chrono::milliseconds(1000);

// A first Korvel with every path pointing at the stand-ins; the test starts a second one.
class HandOffTest : public KorvelTest {
protected:
    void SetUp() override {
        KorvelTest::SetUp();
        fillPathsForCompile(form1, workspace);
        setWindowText(findControl(form1, "textNoCompile"), openOnlySwf);
    }
    // The second start must end at once, successfully, without showing anything.
    static void startSecondInstance() {
        const KorvelProcess second;
        ASSERT_TRUE(endsUnseen(second));
    }
    // A player button with no compiler where the path points: a modal message box of the first.
    HWND showCompilerPathMessage() const {
        setWindowText(findControl(form1, "Text1"), R"(C:\mtasc\compiler.exe)");
        click(form1, "open7");
        return waitForMessageBox(korvel->id());
    }
    std::vector<std::string> runs() const { return loggedRuns(workspace); }

    // Made before Korvel starts: Korvel passes its environment on to the stand-ins.
    StandinWorkspace workspace;
};

class SecondStartTest : public HandOffTest, public ::testing::WithParamInterface<HandOffCase> {
protected:
    void switchToOpenOnly() {
        HWND checkNoCompile = findControl(form1, "checkNoCompile");
        click(form1, "checkNoCompile");
        ASSERT_TRUE(waitUntil([&] { return SendMessageW(checkNoCompile, BM_GETCHECK, 0, 0) == BST_CHECKED; }));
    }
    std::vector<std::string> expectedRuns() const {
        switch (GetParam().first) {
            case FirstInstance::CompileMode:
                return {"compiler", playerCommandLine(workspace, 7, workspace.swfPath())};
            case FirstInstance::OpenOnlyMode:
                return {playerCommandLine(workspace, 7, openOnlySwf)};
            case FirstInstance::BarInFront:
                break;
        }
        return {};
    }
};

TEST_P(SecondStartTest, HandsTheShortcutToTheFirstAndEndsUnseen) {
    if (GetParam().first == FirstInstance::OpenOnlyMode) switchToOpenOnly();
    if (GetParam().first == FirstInstance::BarInFront) {
        click(form1, "miniOpen");
        ASSERT_NE(korvel->waitForVisibleWindow("miniBar"), nullptr);
    }

    ASSERT_NO_FATAL_FAILURE(startSecondInstance());

    const std::vector<std::string> expected = expectedRuns();
    waitUntil([&] { return runs().size() >= expected.size(); });
    Sleep(quietPeriod.count());  // the shortcut timer and a second action, if one were coming
    EXPECT_EQ(runs(), expected);
    EXPECT_FALSE(korvel->hasEnded());
    EXPECT_FALSE(storedSettingsExist()) << "neither instance writes settings before a window closes";
}

INSTANTIATE_TEST_SUITE_P(HandOff, SecondStartTest,
                         ::testing::Values(HandOffCase{"CompileMode", FirstInstance::CompileMode},
                                           HandOffCase{"OpenOnlyMode", FirstInstance::OpenOnlyMode},
                                           // The bar reacts to Ctrl+Return only.
                                           HandOffCase{"BarInFront", FirstInstance::BarInFront}),
                         test_support::NameFromDescription{});

// The message box has disabled the main window behind it: the key must not reach it there.
TEST_F(HandOffTest, SecondStartWhileAMessageIsShownRunsNothing) {
    HWND box = showCompilerPathMessage();
    ASSERT_NE(box, nullptr);

    ASSERT_NO_FATAL_FAILURE(startSecondInstance());
    Sleep(quietPeriod.count());  // the shortcut timer, if the key got through
    EXPECT_TRUE(closeAndSeeNoOther(box, korvel->id(), quietPeriod));
    EXPECT_TRUE(runs().empty());
}

// The running instance puts its message box in front, not the window that the box disables:
// the box keeps the keyboard, and Enter answers it.
TEST_F(HandOffTest, SecondStartWhileAMessageIsShownLeavesTheKeyboardWithTheMessage) {
    HWND box = showCompilerPathMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(messageBoxText(box), "Please enter correct path to mttasc.exe!");
    ASSERT_TRUE(bringToForeground(box));

    ASSERT_NO_FATAL_FAILURE(startSecondInstance());
    Sleep(quietPeriod.count());  // the activation, which the system may finish after the hand-off
    EXPECT_EQ(GetForegroundWindow(), box);
    EXPECT_TRUE(isActiveInItsThread(box));
    press({VK_RETURN});
    EXPECT_TRUE(waitUntil([&] { return !IsWindow(box); }, quietPeriod)) << "Enter did not answer the message";
    EXPECT_EQ(shownMessageBox(korvel->id()), nullptr);
    EXPECT_TRUE(runs().empty());
}

}  // namespace
}  // namespace korvel::e2e
