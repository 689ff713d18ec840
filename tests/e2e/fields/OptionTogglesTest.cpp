/*
 * Clicks each option check box on and off and checks that the controls listed for it follow, while
 * those of the other boxes stay disabled. One table feeds both the test parameters and
 * ownedByOthers, so a new row also adds its controls to what the existing rows check.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "EnabledControls.h"
#include "harness/Harness.h"
#include "harness/KorvelTest.h"
#include "support/CaseNames.h"

namespace korvel::e2e {
namespace {

struct ToggleCase {
    const char* checkBox;
    std::vector<const char*> owned;
};

const std::vector<ToggleCase>& toggleCases() {
    static const std::vector<ToggleCase> cases = {
        {"checkPack", {"textPack"}},
        {"checkTrace", {"textTrace"}},
        {"checkExclude", {"textExclude", "exclude"}},
        {"checkFrame", {"textFrame"}},
        {"CheckPath", {"Label2", "Label8", "Label13", "textPath1", "textPath2", "textPath3"}},
        {"checkPlayer", {"Combo1", "playerText"}},
    };
    return cases;
}

void PrintTo(const ToggleCase& toggle, std::ostream* out) {
    *out << toggle.checkBox << " enables";
    for (const char* owned : toggle.owned) *out << " " << owned;
}

// What the other check boxes own: one box must leave it alone.
std::vector<const char*> ownedByOthers(const ToggleCase& toggle) {
    std::vector<const char*> others;
    for (const ToggleCase& other : toggleCases()) {
        // Compares pointers, not text. This works because the test parameter is copied from a row
        // of this table and keeps that row's pointer. For checkPack the other five rows give 12
        // controls.
        if (other.checkBox != toggle.checkBox) others.insert(others.end(), other.owned.begin(), other.owned.end());
    }
    return others;
}

class OptionToggleTest : public KorvelTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(OptionToggleTest, CheckingEnablesWhatTheBoxOwnsAndUncheckingDisablesIt) {
    const ToggleCase& toggle = GetParam();
    HWND box = findControl(form1, toggle.checkBox);
    // Without this check a missing box could pass the last one: SendMessageW to a null window
    // returns 0, which equals BST_UNCHECKED.
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(waitForEnabled(form1, toggle.owned, false))
        << "enabled before the box is checked: " << controlsNotEnabledAs(form1, toggle.owned, false);

    click(form1, toggle.checkBox);
    EXPECT_TRUE(waitForEnabled(form1, toggle.owned, true))
        << "still disabled: " << controlsNotEnabledAs(form1, toggle.owned, true);
    EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    // Read once without waiting, after the box's own controls have changed. A control that cannot
    // be found is listed too, so a misspelt name fails here.
    EXPECT_EQ(controlsNotEnabledAs(form1, ownedByOthers(toggle), false), "") << "enabled by another box";

    click(form1, toggle.checkBox);
    EXPECT_TRUE(waitForEnabled(form1, toggle.owned, false))
        << "still enabled: " << controlsNotEnabledAs(form1, toggle.owned, false);
    EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

INSTANTIATE_TEST_SUITE_P(Toggles, OptionToggleTest, ::testing::ValuesIn(toggleCases()),
                         test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::e2e
