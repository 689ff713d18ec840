#include <windows.h>

#include <gtest/gtest.h>

#include "harness/Harness.h"
#include "harness/KeyPresses.h"
#include "harness/KorvelTest.h"
#include "harness/MouseClicks.h"
#include "harness/TabFocus.h"
#include "harness/TabPages.h"
#include "support/CaseNames.h"

namespace korvel::e2e {
namespace {

constexpr int tabCount = 5;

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
    // Not the first header clicked first: two clicks on one spot this soon make a double click.
    for (const int tab : {0, 3, 4, 1}) EXPECT_TRUE(clickHeader(tab)) << "a click on the header of tab " << tab;
    saveScreenshot(form1, "tab-headers-clicked-after-arrow-keys");
}

struct TabKeyCase {
    Keystroke keystroke;
    int step;  // +1 the next tab, -1 the one before
};

void PrintTo(const TabKeyCase& keyCase, std::ostream* out) { *out << describe(keyCase.keystroke); }

class TabKeyTest : public TabStripKeysTest, public ::testing::WithParamInterface<TabKeyCase> {};

TEST_P(TabKeyTest, SwitchesTabsAroundFromAFieldOfThePage) {
    const TabKeyCase& keyCase = GetParam();
    HWND compiler = findControl(form1, "Text1");
    ASSERT_TRUE(tabTo(compiler));
    int expected = 0;
    for (int press = 0; press < tabCount; ++press) {
        e2e::press(keyCase.keystroke);
        expected = (expected + keyCase.step + tabCount) % tabCount;
        ASSERT_TRUE(showsTab(expected)) << "after press " << press + 1;
        // What is typed next lands in the window, not in a control hidden with its page.
        HWND focus = focusedControl(form1);
        EXPECT_TRUE(focus && IsWindowVisible(focus) && GetAncestor(focus, GA_ROOT) == form1 && focus != form1)
            << "after press " << press + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(TabKeys, TabKeyTest,
                         ::testing::Values(TabKeyCase{{VK_TAB, withCtrl}, 1},
                                           TabKeyCase{{VK_TAB, withCtrl | withShift}, -1},
                                           TabKeyCase{{VK_NEXT, withCtrl}, 1}, TabKeyCase{{VK_PRIOR, withCtrl}, -1}),
                         test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::e2e
