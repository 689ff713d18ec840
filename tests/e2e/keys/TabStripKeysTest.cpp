#include <windows.h>

#include <gtest/gtest.h>

#include "harness/Harness.h"
#include "harness/KeyPresses.h"
#include "harness/KorvelTest.h"
#include "harness/MouseClicks.h"
#include "harness/TabFocus.h"
#include "harness/TabPages.h"

namespace korvel::e2e {
namespace {

class TabStripKeysTest : public KorvelTest {
protected:
    void SetUp() override {
        KorvelTest::SetUp();
        tabStrip = findControl(form1, "SSTab1");
        ASSERT_NE(tabStrip, nullptr);
        ASSERT_TRUE(bringToForeground(form1));
    }
    bool showsTab(int tab) const {
        // The page follows the strip: the compiler's field is on the first tab only.
        return waitUntil([&] {
            return shownTab(form1) == tab && (IsWindowVisible(findControl(form1, "Text1")) != FALSE) == (tab == 0);
        });
    }

    HWND tabStrip = nullptr;
};

// A click, a program's tab change or TCM_SETCURSEL marks the tab the strip shows; the arrow keys
// must leave no other tab marked, or the strip takes no further click.
TEST_F(TabStripKeysTest, HeadersTakeClicksAfterTheArrowKeysMovedBetweenTabs) {
    const auto clickHeader = [&](int tab) {
        const POINT header = tabHeaderCentre(form1, tab);
        return header.x != -1 && clickAt(header, MouseButton::Left) && showsTab(tab);
    };
    ASSERT_TRUE(clickHeader(3));
    // From a field of the page back to its strip, as a user leaves the fields for the tabs.
    ASSERT_TRUE(tabTo(findControl(form1, "textPlayer6")));
    ASSERT_TRUE(tabTo(tabStrip, withShift));
    press({VK_RIGHT});
    ASSERT_TRUE(showsTab(4));
    press({VK_LEFT}, 2);
    ASSERT_TRUE(showsTab(2));
    for (const int tab : {3, 0, 4, 1}) EXPECT_TRUE(clickHeader(tab)) << "a click on the header of tab " << tab;
    saveScreenshot(form1, "tab-headers-clicked-after-arrow-keys");
}

}  // namespace
}  // namespace korvel::e2e
