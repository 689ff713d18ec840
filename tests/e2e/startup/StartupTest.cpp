/*
 * Covers the program's start and end: two ways to quit, a second start that gives way to the
 * first, and the command line composed when a box is checked. Each test runs its own process on a
 * cleared store and waits for the main window before it sends anything.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "harness/Harness.h"

namespace korvel::e2e {
namespace {

constexpr auto shortWhile = std::chrono::milliseconds(2000);

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override { clearStoredSettings(); }
};

TEST_F(StartupTest, QuitEndsTheProgram) {
    KorvelProcess korvel;
    HWND form1 = korvel.waitForVisibleWindow("Form1");
    ASSERT_NE(form1, nullptr);
    SendMessageW(findControl(form1, "schluss"), BM_CLICK, 0, 0);
    EXPECT_TRUE(korvel.hasEnded(std::chrono::milliseconds(5000)));
}

TEST_F(StartupTest, CloseBoxEndsTheProgram) {
    KorvelProcess korvel;
    HWND form1 = korvel.waitForVisibleWindow("Form1");
    ASSERT_NE(form1, nullptr);
    PostMessageW(form1, WM_CLOSE, 0, 0);
    EXPECT_TRUE(korvel.hasEnded(std::chrono::milliseconds(5000)));
}

TEST_F(StartupTest, SecondStartHandsOverAndBringsTheFirstBackRestored) {
    KorvelProcess first;
    HWND form1 = first.waitForVisibleWindow("Form1");
    ASSERT_NE(form1, nullptr);
    ShowWindow(form1, SW_MINIMIZE);
    // Without this wait the later check for a restored window could pass before the window was
    // ever minimized.
    ASSERT_TRUE(waitUntil([&] { return IsIconic(form1) != FALSE; }));

    KorvelProcess second;
    bool secondShowedAWindow = false;
    const bool secondEnded = waitUntil([&] {
        for (const char* name : {"Form1", "miniBar", "frmDOSOutput"}) {
            HWND window = second.window(name);
            // Gathered over all polls, so a window that was seen once still counts after it has
            // gone.
            secondShowedAWindow |= window && IsWindowVisible(window);
        }
        return second.hasEnded();
    });
    ASSERT_TRUE(secondEnded);
    EXPECT_EQ(second.exitCode(), 0u);
    EXPECT_FALSE(secondShowedAWindow);
    EXPECT_TRUE(waitUntil([&] { return !IsIconic(form1) && GetForegroundWindow() == form1; }, shortWhile));
    EXPECT_FALSE(first.hasEnded());
    // The first process is still running here, so this shows that neither the start nor the
    // handover has stored anything.
    EXPECT_FALSE(storedSettingsExist());
}

TEST_F(StartupTest, CheckingTraceShowsTheComposedLineInTheHiddenField) {
    KorvelProcess korvel;
    HWND form1 = korvel.waitForVisibleWindow("Form1");
    ASSERT_NE(form1, nullptr);
    setWindowText(findControl(form1, "Text1"), R"(C:\Program Files\mtasc\mtasc.exe)");
    setWindowText(findControl(form1, "textSwfSave"), R"(C:\work\movie.swf)");
    setWindowText(findControl(form1, "textAs"), R"(C:\work\Main.as)");
    setWindowText(findControl(form1, "textTrace"), "my.Debug.trace");
    HWND checkTrace = findControl(form1, "checkTrace");
    // Sent, not posted: the click has been handled when the call returns, so the results can be
    // read at once.
    SendMessageW(checkTrace, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageW(checkTrace, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_TRUE(IsWindowEnabled(findControl(form1, "textTrace")));
    // The test enters no header values, so those in the line are the ones an empty store gives.
    EXPECT_EQ(windowText(findControl(form1, "textK")),
              R"("C:\Program Files\mtasc\mtasc.exe" -swf "C:\work\movie.swf" -header 550:400:12:FFFFFF )"
              R"(-trace "my.Debug.trace" "C:\work\Main.as")");
    EXPECT_FALSE(IsWindowVisible(findControl(form1, "textK")));
}

}  // namespace
}  // namespace korvel::e2e
