/*
 * Starts the program on stored window positions, then compares where a window really appears with
 * what the store holds after the program has ended. One suite tries two neighbouring left edges at
 * the limit of what is accepted, the other sends three windows far outside the desktop. Both keep
 * the same order: store the keys and start, read the window's rectangle while the window exists,
 * close, wait for the process to end, then list the store.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>

#include "StoredSettingsTest.h"
#include "harness/RegistryListing.h"
#include "harness/Workspace.h"
#include "support/CaseNames.h"

namespace korvel::e2e {
namespace {

struct LeftEdgeCase {
    const char* description;
    const char* stored;
    int shownLeft;  // pixels
    // The shown edge in twips, 15 to the pixel: 274 pixels are saved as 4110.
    const char* written;
};

void PrintTo(const LeftEdgeCase& edge, std::ostream* out) { *out << edge.description; }

class StoredLeftEdgeTest : public StoredSettingsTest, public ::testing::WithParamInterface<LeftEdgeCase> {};

TEST_P(StoredLeftEdgeTest, OnlyAnEdgeOfMinus19OrMoreIsTaken) {
    // A fatal failure inside start() returns from start() alone. The macro ends the test as well,
    // which would otherwise go on with a null form1.
    ASSERT_NO_FATAL_FAILURE(start({{"Position", "x", GetParam().stored}}));
    RECT place;
    GetWindowRect(form1, &place);
    EXPECT_EQ(place.left, GetParam().shownLeft);
    ASSERT_NO_FATAL_FAILURE(quit());
    EXPECT_EQ(listedSettings()["Position\\x"], GetParam().written);
}

// -19 twips is just over one pixel left of the screen (19 / 15). It is accepted, but the window is
// moved to 0, so 0 is saved and not -19.
INSTANTIATE_TEST_SUITE_P(Edges, StoredLeftEdgeTest,
                         ::testing::Values(LeftEdgeCase{"minus 20 gives the default", "-20", 274, "4110"},
                                           LeftEdgeCase{"minus 19 is taken, the window then brought wholly onto the screen",
                                                        "-19", 0, "0"}),
                         test_support::NameFromDescription{});

struct OffScreenCase {
    const char* description;
    const char* window;
    const char* leftKey;
    const char* topKey;
    // False where the program runs on after this window closes, so the test must still quit
    // through the main window.
    bool closingEndsTheProgram;
};

void PrintTo(const OffScreenCase& offScreen, std::ostream* out) { *out << offScreen.description; }

class OffEveryMonitorTest : public StoredSettingsTest, public ::testing::WithParamInterface<OffScreenCase> {
protected:
    // Shows the window the way a user gets to see it.
    HWND show(const std::string& name) {
        if (name == "Form1") return form1;
        if (name == "miniBar") {
            PostMessageW(findControl(form1, "miniOpen"), BM_CLICK, 0, 0);
        } else {
            fillPathsForCompile(form1, workspace);
            // The compile has to fail with an error line, because that output is what brings up
            // the window waited for below.
            workspace.setCompilerScript("err Main.as:1: characters 0-1 : parse error\nexit 1\n");
            PostMessageW(findControl(form1, "open7"), BM_CLICK, 0, 0);
        }
        return korvel->waitForVisibleWindow(name);
    }

    // Made before Korvel starts: Korvel passes its environment on to the stand-ins.
    StandinWorkspace workspace;
};

// Spans all monitors. The origin is negative when a monitor lies left of or above the primary one,
// so the far edges are origin plus size: left -1920 and width 3840 give right 1920.
RECT virtualDesktop() {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

TEST_P(OffEveryMonitorTest, IsShownOnTheScreenAndSavedWhereItWasSeen) {
    constexpr const char* farAway = "200000";
    ASSERT_NO_FATAL_FAILURE(
        start({{"Position", GetParam().leftKey, farAway}, {"Position", GetParam().topKey, farAway}}));
    HWND window = show(GetParam().window);
    ASSERT_NE(window, nullptr);
    RECT place;
    GetWindowRect(window, &place);
    const RECT desktop = virtualDesktop();
    RECT shownPart;
    // IntersectRect gives FALSE for an empty overlap, so a single shared pixel is enough to pass.
    EXPECT_TRUE(IntersectRect(&shownPart, &place, &desktop))
        << "at " << place.left << "," << place.top << " on a desktop of " << desktop.right << "x" << desktop.bottom;
    saveScreenshot(window, std::string("settings-off-screen-") + GetParam().window);
    // Taken before the close, since a destroyed window has no rectangle to compare with the saved
    // texts.
    const TwipsPlace seen = placeInTwips(window);

    PostMessageW(window, WM_CLOSE, 0, 0);
    if (!GetParam().closingEndsTheProgram) {
        ASSERT_TRUE(waitUntil([&] { return !IsWindow(window); }));
        ASSERT_NO_FATAL_FAILURE(quit());
    }
    ASSERT_TRUE(korvel->hasEnded(std::chrono::milliseconds(15000)));
    SettingsListing listed = listedSettings();
    EXPECT_EQ(listed[std::string("Position\\") + GetParam().leftKey], std::to_string(seen.left));
    EXPECT_EQ(listed[std::string("Position\\") + GetParam().topKey], std::to_string(seen.top));
}

INSTANTIATE_TEST_SUITE_P(Windows, OffEveryMonitorTest,
                         ::testing::Values(OffScreenCase{"the main window", "Form1", "x", "y", true},
                                           OffScreenCase{"the launch bar", "miniBar", "x2", "y2", true},
                                           OffScreenCase{"the output window", "frmDOSOutput", "x3", "y3", false}),
                         test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::e2e
