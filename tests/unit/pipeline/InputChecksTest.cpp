/*
 * Sets the fields and options of a test form and reads the verdict that its handlers leave in
 * module1.inputState. The value is 0 when the paths pass, otherwise the number of the first field
 * that fails: 1 for the compiler, 2 for the source, 3 for the SWF. Which SWF field is judged
 * depends on the chosen mode. The player path check and the comparison of endings are called
 * directly.
 */
#include "pipeline/InputChecks.h"

#include <gtest/gtest.h>

#include "doubles/TestServices.h"
#include "support/CaseNames.h"

namespace korvel::pipeline {
namespace {

struct InputCase {
    const char* description;
    const char* compiler;
    const char* source;
    // Judged while the form is in compile mode; the next field takes its place in existing SWF
    // mode.
    const char* swfSave;
    const char* swfFind;
    bool existingSwf;
    std::int16_t expected;
};

void PrintTo(const InputCase& input, std::ostream* out) { *out << input.description; }

class InputStateTest : public ::testing::TestWithParam<InputCase> {};

TEST_P(InputStateTest, FirstFailingFieldDecides) {
    // A new program for each case, so no text or option carries over from the one before.
    doubles::TestProgram test;
    ui::Window& form = test.form1;
    const InputCase& input = GetParam();
    form["Text1"].setText(input.compiler);
    form["textAs"].setText(input.source);
    form["textSwfSave"].setText(input.swfSave);
    form["textSwfFind"].setText(input.swfFind);
    // The form starts in compile mode, so only the existing SWF cases need a click. It comes after
    // the texts, so the click itself must lead to a new verdict on fields already filled.
    if (input.existingSwf) form["Option1"].userClick();
    // The fields' and the options' own handlers keep the state current.
    EXPECT_EQ(test.program.module1.inputState, input.expected);
}

// With "wrong.exe" and "Main.AS" both wrong the result is 1, as the compiler is judged before the
// source. Endings are compared with case, so "MTASC.EXE" gives 1 and "a.SWF" gives 3. Only the
// ending counts, which is why "xmtasc.exe" and a bare ".as" pass. Quotes, blanks and tabs around a
// path are dropped before its ending is compared.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, InputStateTest,
    ::testing::Values(
        InputCase{"all three paths right", R"(C:\m\mtasc.exe)", "Main.as", "a.swf", "", false, 0},
        InputCase{"bare mtasc.exe and a bare .as pass", "mtasc.exe", ".as", "a.swf", "", false, 0},
        InputCase{"any name ending in mtasc.exe and a bare .swf pass", R"(C:\tools\xmtasc.exe)", "a.as", ".swf", "",
                  false, 0},
        InputCase{"compiler in capitals fails", R"(C:\MTASC\MTASC.EXE)", "a.as", "a.swf", "", false, 1},
        InputCase{"compiler without the m fails", "tasc.exe", "a.as", "a.swf", "", false, 1},
        InputCase{"all empty blames the compiler", "", "", "", "", false, 1},
        InputCase{"wrong compiler blamed before wrong source", "wrong.exe", "Main.AS", "a.swf", "", false, 1},
        InputCase{"source ending in capitals fails", "mtasc.exe", "Main.AS", "a.swf", "", false, 2},
        InputCase{"target ending in capitals fails", "mtasc.exe", "a.as", "a.SWF", "", false, 3},
        InputCase{"existing SWF mode judges the empty find field", "mtasc.exe", "a.as", "a.swf", "", true, 3},
        InputCase{"existing SWF mode ignores the empty target", "mtasc.exe", "a.as", "", "old.swf", true, 0},
        InputCase{"compile mode judges the empty target", "mtasc.exe", "a.as", "", "old.swf", false, 3},
        InputCase{"a compiler copied as path with a trailing blank passes", R"("C:\tools\mtasc.exe" )", "a.as", "a.swf",
                  "", false, 0},
        InputCase{"a source and a target padded with blanks and tabs pass", "mtasc.exe", "  Main.as\t",
                  "\t" R"("C:\out\a.swf"  )", "", false, 0},
        InputCase{"a quoted find field passes in existing SWF mode", "mtasc.exe", "a.as", "", R"(" old.swf ")", true,
                  0}),
    test_support::NameFromDescription{});

TEST(InputStateTest, StartsAtZeroAndFollowsTheModeSwitchAtOnce) {
    doubles::TestProgram test;
    ui::Window& form = test.form1;
    form["Text1"].setText("mtasc.exe");
    form["textAs"].setText("a.as");
    form["textSwfSave"].setText("a.swf");
    // An assertion that stops the test, since the switches below prove nothing unless they start
    // from 0.
    ASSERT_EQ(test.program.module1.inputState, 0);
    // textSwfFind was never filled, so judging it in place of textSwfSave gives 3 with no text
    // changed.
    form["Option1"].userClick();
    EXPECT_EQ(test.program.module1.inputState, 3);
    // Back in compile mode "a.swf" is judged again, and the state must fall to 0 without any field
    // being retyped.
    form["createHeader"].userClick();
    EXPECT_EQ(test.program.module1.inputState, 0);
}

// A failing path gives back the version number itself. Only field 7 is wrong here, by its capital
// ending, so a result other than 0 for 6 or 8 would mean that the wrong field was read. Versions 5
// and 9 lie just outside the range with fields and give 0.
TEST(PlayerPathTest, OnlyTheGivenVersionsFieldIsJudged) {
    doubles::TestProgram test;
    ui::Window& form = test.form1;
    form["textPlayer6"].setText(R"(C:\p\FlashPlayer.exe)");
    form["textPlayer7"].setText(R"(C:\p\SAFlashPlayer.EXE)");
    form["textPlayer8"].setText(R"(C:\p\SAFlashPlayer.exe)");
    const ui::Module1& module1 = test.program.module1;
    EXPECT_EQ(module1.checkPlayerPath(6), 0);
    EXPECT_EQ(module1.checkPlayerPath(7), 7);
    EXPECT_EQ(module1.checkPlayerPath(8), 0);
    EXPECT_EQ(module1.checkPlayerPath(5), 0);
    EXPECT_EQ(module1.checkPlayerPath(9), 0);
}

TEST(EndsWithTest, ComparesTheEndingExactly) {
    EXPECT_TRUE(endsWith(".as", ".as"));
    // The text is shorter than the ending: 2 less 3 would wrap around in unsigned sizes, so the
    // lengths have to be compared first.
    EXPECT_FALSE(endsWith("as", ".as"));
    EXPECT_FALSE(endsWith("", ".swf"));
    EXPECT_FALSE(endsWith("a.Swf", ".swf"));
}

}  // namespace
}  // namespace korvel::pipeline
