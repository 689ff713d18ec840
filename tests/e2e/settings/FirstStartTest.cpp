/*
 * Starts the program on a given set of stored values and reads its main window from outside:
 * place, lists, checks, buttons and text fields. One parameterised test holds a single set of
 * expected values, and each store is measured against it, so an unusable stored text has to give
 * the same result as an absent one.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>

#include "StoredSettingsTest.h"
#include "harness/ProcessWindows.h"
#include "support/CaseNames.h"

namespace korvel::e2e {
namespace {

struct StoreCase {
    const char* description;
    std::vector<StoredKey> stored;
};

void PrintTo(const StoreCase& store, std::ostream* out) { *out << store.description; }

class FirstStartTest : public StoredSettingsTest, public ::testing::WithParamInterface<StoreCase> {};

// A store that is empty, or holds only texts the program never writes, starts as the first start
// does, without a word to the user.
TEST_P(FirstStartTest, StartsWithTheInitialValuesAndTheDefaultPlace) {
    ASSERT_NO_FATAL_FAILURE(start(GetParam().stored));
    RECT place;
    GetWindowRect(form1, &place);
    // GetWindowRect answers in pixels while the design place is in twips, 15 to a pixel at 96 DPI:
    // 4110 / 15 = 274 and 1725 / 15 = 115.
    EXPECT_EQ(place.left, 274) << "4110 twips";
    EXPECT_EQ(place.top, 115) << "1725 twips";
    EXPECT_EQ(windowText(findControl(form1, "Combo1")), "7");
    EXPECT_EQ(windowText(findControl(form1, "comboPlayer")), "FlashPlayer 7");
    for (const char* box : optionCheckBoxes) EXPECT_FALSE(isChecked(form1, box)) << box;
    EXPECT_FALSE(isChecked(form1, "checkNoCompile"));
    for (const char* button : {"open6", "open7", "open8"}) {
        EXPECT_TRUE(IsWindowVisible(findControl(form1, button))) << button << " of the compile mode";
    }
    EXPECT_FALSE(IsWindowVisible(findControl(form1, "openPlayer7")));
    const std::pair<const char*, const char*> texts[] = {
        {"hoehe", "400"},          {"breite", "550"},         {"frameRate", "12"},
        {"farbe", "FFFFFF"},       {"textFrame", "1"},        {"textPath1", "(leer)"},
        {"textPath2", "(leer)"},   {"textPath3", "(leer)"}};
    for (const auto& [field, text] : texts) EXPECT_EQ(windowText(findControl(form1, field)), text) << field;
    // A box that stays away gives nothing to wait for, so the test allows a fixed second before it
    // looks.
    Sleep(1000);  // time for a message box to show
    EXPECT_EQ(shownMessageBox(korvel->id()), nullptr);
}

// The position texts begin with digits on purpose: a reader that stopped at the first odd
// character would take "12px" as 12 twips, less than one pixel, and the left edge would not be
// 274.
INSTANTIATE_TEST_SUITE_P(
    Stores, FirstStartTest,
    ::testing::Values(StoreCase{"an empty store", {}},
                      StoreCase{"a list index, a check and a left edge the program never writes",
                                {{"Settings", "version", "9"}, {"Settings", "main", "yes"}, {"Position", "x", "12px"}}},
                      StoreCase{"a shortcut, a compile mode, a check and a top edge the program never writes",
                                {{"Settings", "playerShortCut", " 0"},
                                 {"Settings", "compileState", "on"},
                                 {"Settings", "strict", "-1"},
                                 {"Position", "y", "12.5"}}}),
    test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::e2e
