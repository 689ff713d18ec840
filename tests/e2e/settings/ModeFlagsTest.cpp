/*
 * Checks two stored flags across a start and a quit: one that shows in the main window as a check
 * and a swapped set of buttons, and one that can be seen only in what is written back. The
 * settings are listed after quit().
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>

#include "StoredSettingsTest.h"
#include "harness/RegistryListing.h"
#include "support/CaseNames.h"

namespace korvel::e2e {
namespace {

class ModeFlagsTest : public StoredSettingsTest {};

TEST_F(ModeFlagsTest, StoredOpenOnlyModeStartsOpenOnlyAndIsWrittenBack) {
    // The check box is not clicked in this test, so the mode seen below comes from the stored
    // value alone.
    ASSERT_NO_FATAL_FAILURE(start({{"Settings", "compileState", "1"}}));
    EXPECT_TRUE(isChecked(form1, "checkNoCompile"));
    for (const char* button : {"openPlayer6", "openPlayer7", "openPlayer8"}) {
        EXPECT_TRUE(IsWindowVisible(findControl(form1, button))) << button;
    }
    for (const char* button : {"open6", "open7", "open8"}) {
        EXPECT_FALSE(IsWindowVisible(findControl(form1, button))) << button;
    }
    ASSERT_NO_FATAL_FAILURE(quit());
    EXPECT_EQ(listedSettings()["Settings\\compileState"], "1");
}

struct CmdStateCase {
    const char* description;
    // Kept apart from an empty text: with null, the test stores no such key at all.
    const char* stored;  // null: absent
    const char* written;
};

void PrintTo(const CmdStateCase& cmdState, std::ostream* out) { *out << cmdState.description; }

class CmdStateTest : public StoredSettingsTest, public ::testing::WithParamInterface<CmdStateCase> {};

// The flag has no control: it is carried from one run to the next, and only a stored "1" is on.
TEST_P(CmdStateTest, IsCarriedToTheNextRun) {
    std::vector<StoredKey> stored;
    if (GetParam().stored) stored.push_back({"Settings", "cmdState", GetParam().stored});
    ASSERT_NO_FATAL_FAILURE(start(stored));
    ASSERT_NO_FATAL_FAILURE(quit());
    EXPECT_EQ(listedSettings()["Settings\\cmdState"], GetParam().written);
}

// Only "1" comes back unchanged as on; "2" and "x" are written back as "0", so the flag is
// normalised rather than copied through as text.
INSTANTIATE_TEST_SUITE_P(StoredTexts, CmdStateTest,
                         ::testing::Values(CmdStateCase{"one stays one", "1", "1"},
                                           CmdStateCase{"zero stays zero", "0", "0"},
                                           CmdStateCase{"absent becomes zero", nullptr, "0"},
                                           CmdStateCase{"two becomes zero", "2", "0"},
                                           CmdStateCase{"a letter becomes zero", "x", "0"}),
                         test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::e2e
