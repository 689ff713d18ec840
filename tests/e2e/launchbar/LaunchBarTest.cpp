/*
 * Checks the small bar that takes the place of the main window: its styles, the layout of its
 * buttons, the set of buttons for either mode, and that closing a window ends the program. The
 * fixture picks up the bar's handle while the bar is still hidden, and showBar() switches from the
 * main window to it. Expected places are given in twips and converted with pixels().
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "harness/Harness.h"
#include "harness/KorvelTest.h"

namespace korvel::e2e {
namespace {

constexpr int dpi = 96;
// Adding 720, half of 1440, rounds to the nearest pixel: 375 twips give 36720 / 1440 = 25 and 1575
// twips give 105.
int pixels(int twips) { return (twips * dpi + 720) / 1440; }

class LaunchBarTest : public KorvelTest {
protected:
    void SetUp() override {
        KorvelTest::SetUp();
        // Looks the window up without asking for visibility, as the bar stays hidden until
        // miniOpen is clicked.
        ASSERT_TRUE(waitUntil([&] { return (bar = korvel->window("miniBar")) != nullptr; }))
            << "the main window's load creates the bar, hidden, and its window once the first frame is painted";
        EXPECT_FALSE(IsWindowVisible(bar));
    }
    void showBar() {
        click(form1, "miniOpen");
        // The switch is complete only when one window is shown and the other hidden; with one half
        // alone, later checks could see both.
        ASSERT_TRUE(waitUntil([&] { return IsWindowVisible(bar) && !IsWindowVisible(form1); }));
    }
    // Names come in the order of this list, each followed by a blank, hence the blank at the end
    // of the expected strings.
    std::string visibleButtons() {
        std::string shown;
        for (const char* name : {"openPlayer6", "openPlayer7", "openPlayer8", "open6", "open7", "open8", "mainOpen"}) {
            if (IsWindowVisible(findControl(bar, name))) shown += std::string(name) + " ";
        }
        return shown;
    }

    HWND bar = nullptr;
};

TEST_F(LaunchBarTest, BarIsATopmostToolWindowWithItsButtonsInPlace) {
    EXPECT_FALSE(IsWindowVisible(bar));
    EXPECT_TRUE(GetWindowLongW(bar, GWL_EXSTYLE) & WS_EX_TOPMOST) << "made topmost at load, while hidden";
    showBar();
    EXPECT_EQ(windowText(bar), "Korvel");
    const LONG extendedStyle = GetWindowLongW(bar, GWL_EXSTYLE);
    EXPECT_TRUE(extendedStyle & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(extendedStyle & WS_EX_TOPMOST);
    EXPECT_FALSE(GetWindowLongW(bar, GWL_STYLE) & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    RECT client;
    GetClientRect(bar, &client);
    EXPECT_NEAR(client.right, pixels(1575), 1);
    EXPECT_NEAR(client.bottom, pixels(375), 1);

    struct Expected {
        const char* name;
        int left;
    };
    // The two button sets share their places, so open6 lies where openPlayer6 does, and hidden
    // buttons are measured too. mainOpen starts at 1200 twips, 80 pixels, and ends at 105, the
    // width of the bar.
    for (const Expected& button : {Expected{"openPlayer6", 0}, Expected{"openPlayer7", 360}, Expected{"openPlayer8", 720},
                                   Expected{"open6", 0}, Expected{"open7", 360}, Expected{"open8", 720},
                                   Expected{"mainOpen", 1200}}) {
        const RECT place = placeInParent(findControl(bar, button.name));
        EXPECT_NEAR(place.left, pixels(button.left), 1) << button.name;
        EXPECT_EQ(place.top, 0) << button.name;
        EXPECT_NEAR(place.right - place.left, pixels(375), 1) << button.name;
        EXPECT_NEAR(place.bottom - place.top, pixels(375), 1) << button.name;
    }
    EXPECT_EQ(visibleButtons(), "open6 open7 open8 mainOpen ");
    saveScreenshot(bar, "launchbar-compile-mode");
}

TEST_F(LaunchBarTest, OpenOnlyModeShowsTheOpenSetAndMainOpenSwitchesBack) {
    click(form1, "checkNoCompile");
    // The tick decides which buttons the bar shows, so it has to be set before the bar is opened.
    ASSERT_TRUE(waitUntil([&] { return SendMessageW(findControl(form1, "checkNoCompile"), BM_GETCHECK, 0, 0) == 1; }));
    showBar();
    EXPECT_EQ(visibleButtons(), "openPlayer6 openPlayer7 openPlayer8 mainOpen ");
    saveScreenshot(bar, "launchbar-open-only-mode");
    RECT before;
    GetWindowRect(bar, &before);
    click(bar, "mainOpen");
    ASSERT_TRUE(waitUntil([&] { return IsWindowVisible(form1) && !IsWindowVisible(bar); }));
    showBar();
    RECT after;
    GetWindowRect(bar, &after);
    EXPECT_EQ(before.left, after.left);
    EXPECT_EQ(before.top, after.top);
}

TEST_F(LaunchBarTest, ClosingTheBarEndsTheProgram) {
    showBar();
    // The main window is merely hidden at this point, so closing the bar has to end the process
    // although another window still exists.
    PostMessageW(bar, WM_CLOSE, 0, 0);
    EXPECT_TRUE(korvel->hasEnded(std::chrono::milliseconds(5000)));
}

TEST_F(LaunchBarTest, ClosingTheMainWindowWhileTheBarIsShownEndsTheProgram) {
    showBar();
    PostMessageW(form1, WM_CLOSE, 0, 0);
    EXPECT_TRUE(korvel->hasEnded(std::chrono::milliseconds(5000)));
}

}  // namespace
}  // namespace korvel::e2e
