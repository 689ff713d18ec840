#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "harness/Environment.h"
#include "harness/Harness.h"
#include "harness/RegistryListing.h"
#include "harness/TabPages.h"
#include "harness/Workspace.h"
#include "platform/win32/base/TextConversion.h"
#include "platform/win32/screen/Dpi.h"

namespace korvel::e2e {
namespace {

RECT workArea() {
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

std::string describe(const RECT& place) {
    std::ostringstream text;
    text << place.left << "," << place.top << " to " << place.right << "," << place.bottom;
    return text.str();
}

// Korvel on its first start on the screen this program runs on (a small one, or one at a high DPI,
// where the design places of the output window and the launch bar lie off the screen).
class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Places as Korvel, which is DPI aware, gives them: not scaled for an unaware reader.
        SetProcessDPIAware();
        ASSERT_TRUE(clearStoredSettings());
        storeSettings();
        korvel = std::make_unique<KorvelProcess>();
        form1 = korvel->waitForVisibleWindow("Form1");
        ASSERT_NE(form1, nullptr);
    }

    // What the store holds when Korvel starts: nothing unless a test says otherwise.
    virtual void storeSettings() {}

    // The window's place, after checking that some of it lies on the work area, or all of it
    // for a window at its design place, which was made for another screen.
    RECT seenOnTheWorkArea(HWND window, const char* what, bool wholly) {
        RECT place{};
        GetWindowRect(window, &place);
        const RECT area = workArea();
        RECT shownPart{};
        EXPECT_TRUE(IntersectRect(&shownPart, &place, &area))
            << what << " at " << describe(place) << ", the work area " << describe(area);
        if (wholly) EXPECT_TRUE(EqualRect(&shownPart, &place)) << what << " shows only " << describe(shownPart);
        return place;
    }

    // Named after the screen, so that each variant keeps its own.
    static std::string shotName(const std::string& what) {
        const std::string size = win32::toUtf8(environmentVariable(L"KORVEL_DESKTOP_SIZE"));
        return "screens-" + (size.empty() ? std::string("usual") : size) + "-" + std::to_string(win32::screenDpi()) +
               "dpi-" + what;
    }

    void saveDesktopShot(const std::string& what) {
        Sleep(300);  // let Korvel finish painting
        saveScreenshot(RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}, shotName(what));
    }

    // Made before Korvel starts: Korvel passes its environment on to the stand-ins.
    StandinWorkspace workspace;
    std::unique_ptr<KorvelProcess> korvel;
    HWND form1 = nullptr;
};

// To be looked at: every tab page as this screen shows it.
TEST_F(ScreensTest, EveryTabPageIsShot) {
    for (int tab = 0; tab < 5; ++tab) {
        ASSERT_TRUE(showTabPage(form1, tab));
        Sleep(300);  // let Korvel finish painting
        saveScreenshot(form1, shotName("tab" + std::to_string(tab)));
    }
    PostMessageW(findControl(form1, "schluss"), BM_CLICK, 0, 0);
    ASSERT_TRUE(korvel->hasEnded(std::chrono::milliseconds(15000)));
}

TEST_F(ScreensTest, EveryWindowIsSeenOnTheWorkAreaAndSavedWhereItWasSeen) {
    // The screen the run asked for, or the test shows nothing.
    const std::string size = win32::toUtf8(environmentVariable(L"KORVEL_DESKTOP_SIZE"));
    if (!size.empty()) {
        ASSERT_EQ(std::to_string(GetSystemMetrics(SM_CXSCREEN)) + "x" + std::to_string(GetSystemMetrics(SM_CYSCREEN)),
                  size);
    }
    const std::string dpi = win32::toUtf8(environmentVariable(L"KORVEL_DPI"));
    if (!dpi.empty()) {
        ASSERT_EQ(std::to_string(win32::screenDpi()), dpi);
    }

    seenOnTheWorkArea(form1, "the options window", false);

    fillPathsForCompile(form1, workspace);
    workspace.setCompilerScript("err Main.as:1: characters 0-1 : parse error\nexit 1\n");
    PostMessageW(findControl(form1, "open7"), BM_CLICK, 0, 0);
    HWND output = korvel->waitForVisibleWindow("frmDOSOutput");
    ASSERT_NE(output, nullptr);
    HWND outputText = findControl(output, "txtOutputs");
    ASSERT_TRUE(waitUntil([&] { return windowText(outputText).find("parse error") != std::string::npos; }));
    const RECT outputPlace = seenOnTheWorkArea(output, "the output window", true);
    saveDesktopShot("options-and-output");

    PostMessageW(findControl(form1, "miniOpen"), BM_CLICK, 0, 0);
    HWND bar = korvel->waitForVisibleWindow("miniBar");
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !IsWindowVisible(form1); }));
    const RECT barPlace = seenOnTheWorkArea(bar, "the launch bar", true);
    saveDesktopShot("bar-and-output");

    PostMessageW(findControl(bar, "mainOpen"), BM_CLICK, 0, 0);
    ASSERT_TRUE(waitUntil([&] { return IsWindowVisible(form1) != FALSE; }));
    PostMessageW(findControl(form1, "schluss"), BM_CLICK, 0, 0);
    ASSERT_TRUE(korvel->hasEnded(std::chrono::milliseconds(15000)));
    const int twipsPerPixel = 1440 / win32::screenDpi();
    SettingsListing listed = listedSettings();
    EXPECT_EQ(listed["Position\\x2"], std::to_string(barPlace.left * twipsPerPixel));
    EXPECT_EQ(listed["Position\\y2"], std::to_string(barPlace.top * twipsPerPixel));
    EXPECT_EQ(listed["Position\\x3"], std::to_string(outputPlace.left * twipsPerPixel));
    EXPECT_EQ(listed["Position\\y3"], std::to_string(outputPlace.top * twipsPerPixel));
}

// Places as a run at 96 DPI stored them, in twips: the bar at its design place there, the output
// window made tall, its place deleted.
class SettingsOf96DpiTest : public ScreensTest {
protected:
    void storeSettings() override {
        storeSetting("Position", "x2", "12105");
        storeSetting("Position", "y2", "435");
        storeSetting("Settings", "width3", "4000");
        storeSetting("Settings", "height3", "9000");
    }
};

TEST_F(SettingsOf96DpiTest, TheBarIsWhollyOnTheWorkAreaAndTheOutputWindowLeavesTheOptionsWindowsButtonsInReach) {
    fillPathsForCompile(form1, workspace);
    workspace.setCompilerScript("err Main.as:1: characters 0-1 : parse error\nexit 1\n");
    PostMessageW(findControl(form1, "open7"), BM_CLICK, 0, 0);
    HWND output = korvel->waitForVisibleWindow("frmDOSOutput");
    ASSERT_NE(output, nullptr);
    const RECT outputPlace = seenOnTheWorkArea(output, "the output window", true);
    for (const char* button : {"open6", "open7", "open8", "miniOpen", "schluss"}) {
        RECT buttonPlace;
        GetWindowRect(findControl(form1, button), &buttonPlace);
        RECT covered;
        EXPECT_FALSE(IntersectRect(&covered, &outputPlace, &buttonPlace))
            << button << " at " << describe(buttonPlace) << " under the output window at " << describe(outputPlace);
    }
    saveDesktopShot("stored-at-96dpi-options-and-output");

    PostMessageW(findControl(form1, "miniOpen"), BM_CLICK, 0, 0);
    HWND bar = korvel->waitForVisibleWindow("miniBar");
    ASSERT_NE(bar, nullptr);
    seenOnTheWorkArea(bar, "the launch bar", true);
    saveDesktopShot("stored-at-96dpi-bar-and-output");
    PostMessageW(findControl(bar, "mainOpen"), BM_CLICK, 0, 0);
    ASSERT_TRUE(waitUntil([&] { return IsWindowVisible(form1) != FALSE; }));
    PostMessageW(findControl(form1, "schluss"), BM_CLICK, 0, 0);
    ASSERT_TRUE(korvel->hasEnded(std::chrono::milliseconds(15000)));
}

}  // namespace
}  // namespace korvel::e2e
