/*
 * Drives the check boxes of the main form with simulated clicks and checks that the controls each
 * box owns are enabled at value 1 and disabled at 0 and 2. One parameterised test runs the same
 * click sequence over a table of boxes, with a fresh test program per row. A separate test covers
 * the note beside the version list, whose visibility follows the list while its enabling follows
 * the box.
 */
#include <gtest/gtest.h>

#include <vector>

#include "doubles/TestServices.h"
#include "support/CaseNames.h"

namespace korvel::ui {
namespace {

struct ToggleCase {
    const char* checkBox;
    // Must hold at least one name, because the test calls back() on it.
    std::vector<const char*> owned;
};

void PrintTo(const ToggleCase& toggle, std::ostream* out) { *out << toggle.checkBox << " owns its fields"; }

class OptionToggleTest : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(OptionToggleTest, CheckingEnablesWhatTheBoxOwnsAndUncheckingKeepsTheTexts) {
    doubles::TestProgram test;
    Window& form = test.form1;
    const ToggleCase& toggle = GetParam();
    for (const char* owned : toggle.owned) EXPECT_FALSE(form[owned].enabled()) << owned << " at start";
    form[toggle.checkBox].userClick();
    for (const char* owned : toggle.owned) EXPECT_TRUE(form[owned].enabled()) << owned << " once checked";
    // The text is read from the form and compared with itself after unchecking, so a row needs no
    // expected text. In the CheckPath row the labels come first, so back() picks the field
    // textPath3.
    const std::string firstText = form[toggle.owned.back()].text();
    form[toggle.checkBox].userClick();
    for (const char* owned : toggle.owned) EXPECT_FALSE(form[owned].enabled()) << owned << " once unchecked";
    EXPECT_EQ(form[toggle.owned.back()].text(), firstText);
    // Only 1 counts as checked: a greyed box (2) leaves them disabled, as a restored 2 must.
    form[toggle.checkBox].setValue(2);
    for (const char* owned : toggle.owned) EXPECT_FALSE(form[owned].enabled()) << owned << " when greyed";
}

INSTANTIATE_TEST_SUITE_P(
    EveryOption, OptionToggleTest,
    ::testing::Values(ToggleCase{"checkPack", {"textPack"}}, ToggleCase{"checkTrace", {"textTrace"}},
                      ToggleCase{"checkExclude", {"textExclude", "exclude"}}, ToggleCase{"checkFrame", {"textFrame"}},
                      ToggleCase{"CheckPath", {"Label2", "Label8", "Label13", "textPath1", "textPath2", "textPath3"}},
                      ToggleCase{"checkPlayer", {"Combo1", "playerText"}}),
    test_support::NameFromDescription{});

TEST(VersionListTest, TheNoteShowsForVersionSixOnlyAndGreysWithItsBox) {
    doubles::TestProgram test;
    Window& form = test.form1;
    form["checkPlayer"].userClick();
    form["Combo1"].userSetListIndex(0);
    EXPECT_TRUE(form["playerText"].visible());
    // Moving to index 1 and back to 0 leaves the note visible before the box is unchecked, so the
    // last two checks can tell greying from hiding.
    form["Combo1"].userSetListIndex(1);
    EXPECT_FALSE(form["playerText"].visible());
    form["Combo1"].userSetListIndex(0);
    form["checkPlayer"].userClick();
    EXPECT_TRUE(form["playerText"].visible()) << "unchecking greys it without hiding it";
    EXPECT_FALSE(form["playerText"].enabled());
}

}  // namespace
}  // namespace korvel::ui
