/*
 * Compares the live main window with its design. One process serves the whole suite, and beside it
 * stands an in-memory model made from the same layout: the tests read the real controls through
 * window calls and messages, and take most expected places and the visibility from the model. The
 * tests also share the front tab. The first one expects tab 0 and so has to run before the loop
 * over the tabs, which leaves tab 4 in front.
 */
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>

#include "harness/Harness.h"
#include "model/ControlGeometry.h"
#include "model/Twips.h"
#include "model/Window.h"
#include "platform/win32/base/DeviceContexts.h"
#include "platform/win32/base/TextConversion.h"
#include "platform/win32/base/UniqueHandle.h"
#include "ui/main/Form1Layout.h"

namespace korvel::e2e {
namespace {

using ui::ControlKind;
using ui::ControlDesign;

// The literal pixel values in these tests hold at this DPI, where 15 twips make a pixel.
constexpr int dpi = 96;
int pixels(int twips) { return ui::twipsToPixels(twips, dpi); }

// The options window of one running Korvel, shared by the layout checks.
class MainWindowLayoutTest : public ::testing::Test {
protected:
    // Runs once, before the first test. The store is cleared before the start because a stored
    // position would move the window. form1 is null if the window never shows, which the first
    // test asserts against.
    static void SetUpTestSuite() {
        clearStoredSettings();
        korvel = std::make_unique<KorvelProcess>();
        form1 = korvel->waitForVisibleWindow("Form1");
        designed = std::make_unique<ui::Window>(nullptr, ui::form1Window(), ui::form1Layout());
    }
    static void TearDownTestSuite() {
        korvel.reset();
        designed.reset();
    }

    static void showTab(int tab) {
        HWND tabStrip = findControl(form1, "SSTab1");
        // In a tab strip without the button style, moving the focus also changes the selection and
        // notifies the parent, as a user's click does. TCM_SETCURSEL would select the tab without
        // that notice.
        SendMessageW(tabStrip, TCM_SETCURFOCUS, static_cast<WPARAM>(tab), 0);
        ASSERT_TRUE(waitUntil([&] { return SendMessageW(tabStrip, TCM_GETCURSEL, 0, 0) == tab; }));
    }

    // Font handles belong to their process: measure with a font of our own made alike.
    static SIZE captionExtent(const ControlDesign& design) {
        // A negative height asks for the character height without the internal leading. The factor
        // 100 keeps fractions of a point: 8.25 points give 825 * 96 / 7200 = 11 pixels.
        const win32::UniqueGdiObject font(CreateFontW(-MulDiv(static_cast<int>(design.font.points * 100), dpi, 7200),
                                                      0, 0, 0, design.font.bold ? FW_BOLD : FW_NORMAL, 0, 0, 0,
                                                      DEFAULT_CHARSET, 0, 0, 0, 0,
                                                      win32::toWide(design.font.name).c_str()));
        const win32::WindowDeviceContext dc;
        // Locals are destroyed in reverse order: the selection first, then the device context,
        // then the font. A font must not be deleted while it is selected into a device context.
        const win32::SelectedObject selected(dc.get(), font.get());
        std::wstring caption = win32::toWide(design.caption);
        RECT extent{};
        // DT_CALCRECT draws nothing and only sizes the rectangle. It starts at 0,0, so right and
        // bottom are the width and height. An ampersand counts as an access key mark and adds no
        // width.
        DrawTextW(dc.get(), caption.c_str(), static_cast<int>(caption.size()), &extent,
                  DT_CALCRECT | DT_SINGLELINE);
        return {extent.right, extent.bottom};
    }

    static inline std::unique_ptr<KorvelProcess> korvel;
    static inline HWND form1 = nullptr;
    // The window as designed, for what its geometry says the screen shows.
    static inline std::unique_ptr<ui::Window> designed;
};

TEST_F(MainWindowLayoutTest, WindowIsTheOptionsWindowWithTabZeroInFront) {
    ASSERT_NE(form1, nullptr);
    EXPECT_EQ(windowText(form1), "Korvel");
    RECT client;
    GetClientRect(form1, &client);
    // A client rectangle starts at 0,0, so these are its width and height: 6855 / 15 = 457 and
    // 5835 / 15 = 389 pixels.
    EXPECT_NEAR(client.right, pixels(6855), 1);
    EXPECT_NEAR(client.bottom, pixels(5835), 1);
    const LONG style = GetWindowLongW(form1, GWL_STYLE);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_EQ(SendMessageW(findControl(form1, "SSTab1"), TCM_GETCURSEL, 0, 0), 0);
    // The place an empty store gives.
    RECT outer;
    GetWindowRect(form1, &outer);
    // 4110 and 1725 twips are 274 and 115 pixels.
    EXPECT_NEAR(outer.left, pixels(4110), 1);
    EXPECT_NEAR(outer.top, pixels(1725), 1);
}

TEST_F(MainWindowLayoutTest, SpotChecksAgainstTheDesign) {
    // These places are literal pixels and do not come from the model, so a mistake in the model or
    // in its twips conversion can show here.
    struct Expected {
        const char* name;
        RECT place;  // client pixels at 96 DPI
    };
    for (const Expected& expected : {Expected{"Text1", {192, 52, 409, 71}}, Expected{"open6", {240, 360, 265, 385}},
                                     Expected{"schluss", {352, 360, 449, 385}},
                                     Expected{"createHeader", {24, 188, 177, 213}},
                                     Expected{"SSTab1", {8, 8, 449, 353}}}) {
        const RECT place = placeInParent(findControl(form1, expected.name));
        EXPECT_NEAR(place.left, expected.place.left, 1) << expected.name;
        EXPECT_NEAR(place.top, expected.place.top, 1) << expected.name;
        EXPECT_NEAR(place.right, expected.place.right, 1) << expected.name;
        EXPECT_NEAR(place.bottom, expected.place.bottom, 1) << expected.name;
    }
}

TEST_F(MainWindowLayoutTest, EveryControlOnEveryTabAsDesigned) {
    for (int tab = 0; tab < 5; ++tab) {
        // The screen and the model must be on the same tab before anything is compared, because
        // visibility depends on it.
        showTab(tab);
        (*designed)["SSTab1"].setCurrentTab(tab);
        int visiblePlayerButtons = 0;
        for (const ControlDesign& design : ui::form1Layout()) {
            // No child windows: the timer, and the menu whose items join the system menu.
            if (design.kind == ControlKind::Timer || design.kind == ControlKind::Menu ||
                design.kind == ControlKind::MenuItem) {
                continue;
            }
            // Names the control and the tab in each failure below, as most of the checks do not.
            SCOPED_TRACE(design.name + " on tab " + std::to_string(tab));
            HWND control = findControl(form1, design.name);
            ASSERT_NE(control, nullptr);

            const ui::Control& model = (*designed)[design.name];
            // IsWindowVisible is also false when a parent is hidden, so it is compared with what
            // the model says reaches the screen.
            EXPECT_EQ(IsWindowVisible(control) != FALSE, ui::shownOnScreen(model));
            EXPECT_EQ(IsWindowEnabled(control) != FALSE, design.enabled);
            if (design.kind == ControlKind::DropDownList) {
                EXPECT_EQ(SendMessageW(control, CB_GETCOUNT, 0, 0), static_cast<LRESULT>(design.items.size()));
                // The index counts from zero: each list starts with its second entry selected.
                EXPECT_EQ(SendMessageW(control, CB_GETCURSEL, 0, 0), 1);
            } else if (design.kind != ControlKind::TabStrip) {
                EXPECT_EQ(windowText(control), design.caption);
            }
            // rfind from position 0 is a prefix test. It counts the picture buttons named
            // "open..." that this tab shows, which must come to three on every tab.
            if (design.kind == ControlKind::PictureButton && IsWindowVisible(control) &&
                design.name.rfind("open", 0) == 0) {
                ++visiblePlayerButtons;
            }

            const ui::PixelRect designedPlace = ui::twipsToPixels(ui::placeInWindow(model), dpi);
            const RECT place = placeInParent(control);
            EXPECT_NEAR(place.left, designedPlace.left, 1);
            EXPECT_NEAR(place.top, designedPlace.top, 1);
            const SIZE size{place.right - place.left, place.bottom - place.top};
            // Such a control takes its size from its caption, so only its left and top are
            // compared with the design.
            if (design.autoSize) {
                const SIZE extent = captionExtent(design);
                EXPECT_NEAR(size.cx, extent.cx, 1);
                EXPECT_NEAR(size.cy, extent.cy, 1);
            } else {
                EXPECT_NEAR(size.cx, designedPlace.right - designedPlace.left, 1);
                EXPECT_NEAR(size.cy, designedPlace.bottom - designedPlace.top, 1);
            }
        }
        EXPECT_EQ(visiblePlayerButtons, 3);
        saveScreenshot(form1, "form1-tab" + std::to_string(tab));
    }
    RECT window;
    GetWindowRect(form1, &window);
    RECT client{0, 0, 0, 0};
    // ClientToScreen converts one point, and a RECT begins with left and top laid out like a
    // POINT. Right and bottom stay 0 and are not used.
    ClientToScreen(form1, reinterpret_cast<POINT*>(&client));
    // The strip runs from 356 to 389 pixels below the client area's top, which takes in the
    // buttons at 360 to 385.
    saveScreenshot(RECT{window.left, client.top + pixels(5340), window.right, client.top + pixels(5835)},
                   "form1-bottom-row");
}

TEST_F(MainWindowLayoutTest, LengthLimitsAndHiddenCommandLine) {
    // The limit counts characters and holds for what a user types, not for text a program sets.
    EXPECT_EQ(SendMessageW(findControl(form1, "breite"), EM_GETLIMITTEXT, 0, 0), 4);
    EXPECT_EQ(SendMessageW(findControl(form1, "hoehe"), EM_GETLIMITTEXT, 0, 0), 4);
    EXPECT_EQ(SendMessageW(findControl(form1, "frameRate"), EM_GETLIMITTEXT, 0, 0), 2);
    EXPECT_EQ(SendMessageW(findControl(form1, "farbe"), EM_GETLIMITTEXT, 0, 0), 6);
    EXPECT_EQ(SendMessageW(findControl(form1, "textFrame"), EM_GETLIMITTEXT, 0, 0), 4);
    HWND textK = findControl(form1, "textK");
    EXPECT_TRUE(GetWindowLongW(textK, GWL_STYLE) & ES_READONLY);
    EXPECT_FALSE(IsWindowVisible(textK));
}

}  // namespace
}  // namespace korvel::e2e
