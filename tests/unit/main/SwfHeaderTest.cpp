/*
 * Checks how the options form handles colours and the switch between a new and an existing SWF.
 * Text is written red first, as in FF8000, while a Colour number holds red in its lowest byte, as
 * in 0x0080FF, and the cases pin down that crossing in both directions. Apart from the plain
 * swapHexColour cases, a test builds a fresh TestProgram, acts on form1 by control name, then
 * reads the controls and the recorded dialogs and messages back.
 */
#include <gtest/gtest.h>

#include "doubles/TestServices.h"
#include "support/CaseNames.h"
#include "ui/main/HexColour.h"

namespace korvel::ui {
namespace {

// Padding puts zeros on the left before the swap: FF becomes 0000FF and then FF0000, and FF00
// becomes 00FF00, which the swap leaves as it is. An empty text gets no padding. From 12345678
// come the last pair, the third and fourth characters and the first pair, so 56 drops out.
TEST(SwapHexColourTest, SwapsTheOuterPairsAfterPaddingShortTexts) {
    EXPECT_EQ(swapHexColour("FF8000"), "0080FF");
    EXPECT_EQ(swapHexColour("0080FF"), "FF8000");
    EXPECT_EQ(swapHexColour("ff8000"), "0080ff");
    EXPECT_EQ(swapHexColour("FF"), "FF0000");
    EXPECT_EQ(swapHexColour("FF00"), "00FF00");
    EXPECT_EQ(swapHexColour("0"), "000000");
    EXPECT_EQ(swapHexColour(""), "");
    EXPECT_EQ(swapHexColour("12345678"), "783412") << "a longer text still gives six characters";
}

struct PickCase {
    const char* description;
    Colour chosen;
    const char* written;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// PickCase; without it a failing case would print as raw bytes.
void PrintTo(const PickCase& pick, std::ostream* out) { *out << pick.description; }

class ColourPickerTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(ColourPickerTest, WritesTheChosenColourRedFirstAndPaintsThePreview) {
    doubles::TestProgram test;
    // No case expects 123456, so the final text must come from the dialog, and the white initial
    // colour shows that the field's text is not handed to it.
    test.form1["farbe"].setText("123456");
    test.dialogs.nextColour = GetParam().chosen;
    test.form1["colorPicker"].userClick();
    EXPECT_EQ(test.form1["farbe"].text(), GetParam().written);
    EXPECT_EQ(test.form1["farbVorschau"].fillColour(), GetParam().chosen);
    ASSERT_EQ(test.dialogs.requests.size(), 1u);
    EXPECT_EQ(test.dialogs.requests[0].initialColour, white) << "always opens on white";
    EXPECT_EQ(test.dialogs.requests[0].flags, 1u);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, ColourPickerTest,
                         ::testing::Values(PickCase{"pure red", 0x0000FF, "FF0000"},
                                           PickCase{"pure blue", 0xFF0000, "0000FF"},
                                           PickCase{"pure green", 0x00FF00, "00FF00"},
                                           PickCase{"red AB green CD blue EF", 0xEFCDAB, "ABCDEF"},
                                           PickCase{"black", 0x000000, "000000"}),
                         test_support::NameFromDescription{});

// This plain TEST can share the name of the parameterised fixture because the instantiated cases
// run under WorkedExamples/ColourPickerTest. No nextColour is set, which stands for a cancelled
// dialog.
TEST(ColourPickerTest, CancellingChangesNeitherTextNorPreview) {
    doubles::TestProgram test;
    test.form1["farbe"].setText("00FF00");
    // Validating paints the preview green first, so the last check has a colour that a cancel
    // could spoil.
    test.form1["farbe"].validate();
    test.form1["colorPicker"].userClick();
    EXPECT_EQ(test.form1["farbe"].text(), "00FF00");
    EXPECT_EQ(test.form1["farbVorschau"].fillColour(), 0x00FF00u);
}

struct ValidationCase {
    const char* description;
    const char* typed;
    const char* kept;
    Colour preview;
};

void PrintTo(const ValidationCase& validation, std::ostream* out) { *out << validation.description; }

class ColourValidationTest : public ::testing::TestWithParam<ValidationCase> {};

// A reset writes FFFFFF into the field and paints white without a message. Accepted text keeps its
// case, and F80 is not widened to six digits.
TEST_P(ColourValidationTest, LeavingTheFieldPaintsThePreviewOrResetsToWhite) {
    doubles::TestProgram test;
    Control& farbe = test.form1["farbe"];
    farbe.userSetText(GetParam().typed);
    EXPECT_TRUE(farbe.validate()) << "the focus always moves on";
    EXPECT_EQ(farbe.text(), GetParam().kept);
    EXPECT_EQ(test.form1["farbVorschau"].fillColour(), GetParam().preview);
    EXPECT_TRUE(test.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ColourValidationTest,
    ::testing::Values(ValidationCase{"orange in capitals", "FF8000", "FF8000", 0x0080FF},
                      ValidationCase{"orange in small letters stays small", "ff8000", "ff8000", 0x0080FF},
                      ValidationCase{"green", "00ff00", "00ff00", 0x00FF00},
                      ValidationCase{"blue", "0000FF", "0000FF", 0xFF0000},
                      ValidationCase{"three characters reset to white", "F80", "FFFFFF", white},
                      ValidationCase{"abc resets to white", "abc", "FFFFFF", white},
                      ValidationCase{"empty resets to white", "", "FFFFFF", white},
                      ValidationCase{"one blank resets to white", " ", "FFFFFF", white},
                      ValidationCase{"six characters that are no number reset to white", "GGHHII", "FFFFFF", white},
                      ValidationCase{"six characters with blanks reset to white", "FF 00F", "FFFFFF", white},
                      ValidationCase{"a sign is no digit", "-12345", "FFFFFF", white}),
    test_support::NameFromDescription{});

TEST(SwfModeTest, ExistingFileModeDisablesTheHeaderHatchesThePreviewAndReChecks) {
    doubles::TestProgram test;
    Window& form = test.form1;
    // With these four fields filled inputState is 0, so the 3 after the click on Option1 can only
    // come from the change of mode.
    form["Text1"].setText("mtasc.exe");
    form["textAs"].setText("a.as");
    form["textSwfSave"].setText("new.swf");
    form["breite"].setText("640");
    EXPECT_EQ(test.program.module1.inputState, 0);
    const char* header[] = {"breite", "hoehe", "frameRate", "farbe", "Label1", "Label4", "Label5", "Label6",
                            "Label14", "Label7", "Label11", "Label12", "colorPicker", "textSwfSave", "swfSave"};

    form["Option1"].userClick();
    for (const char* name : header) EXPECT_FALSE(form[name].enabled()) << name;
    EXPECT_TRUE(form["textSwfFind"].enabled());
    EXPECT_TRUE(form["swfFind"].enabled());
    EXPECT_EQ(form["farbVorschau"].fillStyle(), FillStyle::DiagonalCross);
    EXPECT_EQ(test.program.module1.inputState, 3) << "the empty existing SWF field counts now";

    form["createHeader"].userClick();
    for (const char* name : header) EXPECT_TRUE(form[name].enabled()) << name;
    EXPECT_FALSE(form["textSwfFind"].enabled());
    EXPECT_EQ(form["farbVorschau"].fillStyle(), FillStyle::Solid);
    EXPECT_EQ(form["breite"].text(), "640");
    EXPECT_EQ(test.program.module1.inputState, 0);
}

}  // namespace
}  // namespace korvel::ui
