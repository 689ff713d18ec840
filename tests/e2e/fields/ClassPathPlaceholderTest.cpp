#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include "harness/Harness.h"
#include "harness/KeyPresses.h"
#include "harness/KorvelTest.h"
#include "harness/ScreenPixels.h"
#include "harness/TabFocus.h"

namespace korvel::e2e {
namespace {

constexpr int classPathTab = 1;
// Font smoothing may lighten the darkest pixel of a glyph a little.
constexpr int textColourTolerance = 40;

// Korvel with the class path fields enabled and in sight, the focus in textPath2.
class ClassPathPlaceholderTest : public KorvelTest {
protected:
    void SetUp() override {
        KorvelTest::SetUp();
        click(form1, "CheckPath");
        textPath2 = findControl(form1, "textPath2");
        ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(textPath2) != FALSE; }));
        HWND tabStrip = findControl(form1, "SSTab1");
        SendMessageW(tabStrip, TCM_SETCURFOCUS, classPathTab, 0);
        ASSERT_TRUE(waitUntil([&] { return IsWindowVisible(textPath2) != FALSE; }));
        ASSERT_TRUE(bringToForeground(form1));
        ASSERT_TRUE(tabTo(textPath2));
    }
    // The darkest pixel of the field's text, from a screenshot taken once the focus has left it,
    // so that neither the caret nor the selection shows.
    COLORREF textColour(const std::string& screenshot) const {
        saveScreenshot(form1, screenshot + "_window");
        const ScreenPixels pixels(textPath2, screenshot);
        if (pixels.empty()) {
            ADD_FAILURE() << "no screenshot " << screenshot;
            return CLR_INVALID;
        }
        return pixels.darkestIn(clientAreaOnScreen(textPath2, 1));
    }

    HWND textPath2 = nullptr;
};

TEST_F(ClassPathPlaceholderTest, AnEmptiedFieldShowsThePlaceholderInGreyUntilSomethingIsTyped) {
    press({VK_DELETE});  // entering the field selected all of it
    ASSERT_TRUE(waitUntil([&] { return windowText(textPath2).empty(); }));
    ASSERT_TRUE(pressTab(form1));
    EXPECT_TRUE(waitUntil([&] { return windowText(textPath2) == "(leer)"; })) << windowText(textPath2);
    const COLORREF grey = GetSysColor(COLOR_APPWORKSPACE);
    const COLORREF placeholder = textColour("fields_classpath_placeholder");
    EXPECT_TRUE(closeColours(placeholder, grey, textColourTolerance))
        << describeColour(placeholder) << " is not the application workspace colour " << describeColour(grey);

    ASSERT_TRUE(pressTab(form1, withShift));
    ASSERT_EQ(focusedControl(form1), textPath2);
    press({'X'});  // replaces the placeholder, which entering selected
    ASSERT_TRUE(waitUntil([&] { return windowText(textPath2) == "x"; })) << windowText(textPath2);
    ASSERT_TRUE(pressTab(form1));
    const COLORREF typed = textColour("fields_classpath_typed");
    EXPECT_TRUE(closeColours(typed, RGB(0, 0, 0), textColourTolerance)) << describeColour(typed) << " is not black";
}

}  // namespace
}  // namespace korvel::e2e
