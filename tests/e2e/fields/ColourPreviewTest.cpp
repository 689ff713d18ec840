/*
 * Puts a valid colour into Korvel's colour field, then a text that is no colour, and after each
 * checks the field's text and the pixels of the preview. Moving the focus away with Tab is what
 * triggers the validation, so each entry goes through enterAndLeave. The valid colour comes first
 * so that the white seen later must come from a reset.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "PreviewColours.h"
#include "harness/Harness.h"
#include "harness/KorvelTest.h"
#include "harness/TabFocus.h"
#include "support/CaseNames.h"

namespace korvel::e2e {
namespace {

struct NoColourCase {
    const char* description;
    const char* typed;
};

void PrintTo(const NoColourCase& noColour, std::ostream* out) { *out << noColour.description; }

// The colour field's text is validated when the focus leaves it.
class ColourPreviewTest : public KorvelTest, public ::testing::WithParamInterface<NoColourCase> {
protected:
    void SetUp() override {
        KorvelTest::SetUp();
        farbe = findControl(form1, "farbe");
        ASSERT_TRUE(bringToForeground(form1));
    }
    // Tabs into the field, puts `text` in as a paste would and leaves with a real Tab press.
    void enterAndLeave(const char* text) {
        ASSERT_TRUE(tabTo(farbe));
        setWindowText(farbe, text);
        ASSERT_TRUE(pressTab(form1));
    }

    HWND farbe = nullptr;
};

TEST_P(ColourPreviewTest, AColourShowsInThePreviewAndNoColourResetsToWhite) {
    enterAndLeave("FF8000");
    EXPECT_EQ(windowText(farbe), "FF8000");
    const std::set<COLORREF> orange = previewColours(form1, "fields_colour_FF8000");
    // COLORREF keeps red in its lowest byte, so the text FF8000 is the value 0x000080FF. Expecting
    // exactly one colour also rules out a hatched preview.
    EXPECT_EQ(orange, std::set<COLORREF>{RGB(0xFF, 0x80, 0x00)}) << describeColours(orange);

    enterAndLeave(GetParam().typed);
    EXPECT_EQ(windowText(farbe), "FFFFFF");
    const std::set<COLORREF> white =
        previewColours(form1, "fields_colour_reset_" + test_support::testNameOf(GetParam().description));
    EXPECT_EQ(white, std::set<COLORREF>{RGB(0xFF, 0xFF, 0xFF)}) << describeColours(white);
}

// "abc" has only valid digits but too few; "12345G" has the right length but a G.
INSTANTIATE_TEST_SUITE_P(NoColour, ColourPreviewTest,
                         ::testing::Values(NoColourCase{"three hexadecimal digits", "abc"},
                                           NoColourCase{"six characters that are no colour", "12345G"}),
                         test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::e2e
