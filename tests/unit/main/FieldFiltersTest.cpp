/*
 * Drives the main form's fields and labels through a TestProgram and checks the small reactions to
 * leaving, typing, entering and clicking. User actions are simulated on the controls, and the
 * results are read from the field itself or from the recording doubles for the beeper, the
 * launcher and the message box. Tables of cases run the same check over several fields that must
 * behave alike.
 */
#include <gtest/gtest.h>

#include "doubles/TestServices.h"
#include "support/CaseNames.h"

namespace korvel::ui {
namespace {

struct PlaceholderCase {
    const char* description;
    const char* typed;
    const char* shown;
    Colour colour;
};

void PrintTo(const PlaceholderCase& placeholder, std::ostream* out) { *out << placeholder.description; }

class ClassPathPlaceholderTest : public ::testing::TestWithParam<PlaceholderCase> {};

TEST_P(ClassPathPlaceholderTest, LeavingTheFieldShowsThePlaceholderInGreyOnlyWhenItNamesNothing) {
    doubles::TestProgram test;
    // The order of steps matters: the change has to turn the field black first, so that a grey
    // field after validate() shows that leaving it set the colour again.
    for (const char* name : {"textPath1", "textPath2", "textPath3"}) {
        Control& field = test.form1[name];
        EXPECT_EQ(field.foreColour(), systemAppWorkspace) << name << " starts grey";
        field.userSetText(GetParam().typed);
        EXPECT_EQ(field.foreColour(), black) << name << " turns black on a change";
        EXPECT_TRUE(field.validate()) << "the focus always moves on";
        EXPECT_EQ(field.text(), GetParam().shown) << name;
        EXPECT_EQ(field.foreColour(), GetParam().colour) << name;
    }
}

// One blank counts as naming nothing while two blanks are kept, so the rule is not a general trim
// of the text.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ClassPathPlaceholderTest,
    ::testing::Values(PlaceholderCase{"emptied field shows the placeholder", "", "(leer)", systemAppWorkspace},
                      PlaceholderCase{"one blank shows the placeholder", " ", "(leer)", systemAppWorkspace},
                      PlaceholderCase{"two blanks stay as typed", "  ", "  ", black},
                      PlaceholderCase{"a folder stays as typed", R"(C:\work\classes)", R"(C:\work\classes)", black}),
    test_support::NameFromDescription{});

// `typed` is the character code sent to the field and `passed` the code that comes back; 0 means
// the key was discarded.
struct KeyCase {
    const char* description;
    int typed;
    int passed;
    int beeps;
};

void PrintTo(const KeyCase& key, std::ostream* out) { *out << key.description; }

class DigitFilterTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DigitFilterTest, NumericFieldsTakeDigitsAndBackspaceAndBeepAtTheRest) {
    for (const char* name : {"textFrame", "frameRate", "breite", "hoehe"}) {
        // A new program for each field starts the beep count at 0 again, so the expected count
        // holds for each field by itself.
        doubles::TestProgram test;
        EXPECT_EQ(test.form1[name].keyPress(GetParam().typed), GetParam().passed) << name;
        EXPECT_EQ(test.beeper.beeps, GetParam().beeps) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, DigitFilterTest,
                         ::testing::Values(KeyCase{"zero passes", '0', '0', 0}, KeyCase{"nine passes", '9', '9', 0},
                                           KeyCase{"backspace passes", 8, 8, 0},
                                           KeyCase{"a letter is discarded with a beep", 'a', 0, 1},
                                           KeyCase{"a minus is discarded with a beep", '-', 0, 1},
                                           KeyCase{"a blank is discarded with a beep", ' ', 0, 1}),
                         test_support::NameFromDescription{});

// Guards against a filter applied to the whole form: these two fields must let a letter through
// without a beep.
TEST(DigitFilterTest, OtherFieldsTakeAnyCharacter) {
    doubles::TestProgram test;
    EXPECT_EQ(test.form1["farbe"].keyPress('x'), 'x');
    EXPECT_EQ(test.form1["textAs"].keyPress('x'), 'x');
    EXPECT_EQ(test.beeper.beeps, 0);
}

TEST(SelectOnEntryTest, EnteringSelectsTheWholeTextOfTheSourceSwfAndClassPathFields) {
    doubles::TestProgram test;
    for (const char* name : {"textAs", "textSwfSave", "textSwfFind", "textPath1", "textPath2", "textPath3"}) {
        Control& field = test.form1[name];
        field.setText("C:\\work\\Grüße.as");
        // Puts the caret away from the start with nothing selected, so a selection from 0 can only
        // come from gotFocus().
        field.setSelection(3, 0);
        field.gotFocus();
        EXPECT_EQ(field.selectionStart(), 0) << name;
        // The expected length is the size of the string in bytes, so ü and ß count for as many
        // bytes as the string uses for them, not as one character each.
        EXPECT_EQ(field.selectionLength(), static_cast<int>(field.text().size())) << name;
    }
    Control& compiler = test.form1["Text1"];
    compiler.setText("mtasc.exe");
    compiler.setSelection(3, 0);
    // The counterpart to the loop above: this field gets the focus with its caret at 3 and must
    // leave it there.
    compiler.gotFocus();
    EXPECT_EQ(compiler.selectionStart(), 3) << "the compiler field keeps its caret";
}

TEST(LinkLabelTest, EachLabelOpensItsAddressThroughTheSystemsHandler) {
    doubles::TestProgram test;
    // All three clicks go to one launcher, so the comparison below also fixes their order and that
    // each click starts exactly one command.
    for (const char* label : {"Label20", "Label29", "Label30"}) test.form1[label].userClick();
    EXPECT_EQ(test.launcher.started,
              (std::vector<std::string>{"rundll32.exe url.dll,FileProtocolHandler http://www.mtasc.org/",
                                        "rundll32.exe url.dll,MailToProtocolHandler korvel@wendrik.example",
                                        "rundll32.exe url.dll,FileProtocolHandler https://www.wendrik.example/korvel/"}));
    // The launcher double still records the command but now returns this reason, which the label's
    // click must drop without a message.
    test.launcher.failure = "The system cannot find the file specified.";
    test.form1["Label20"].userClick();
    EXPECT_TRUE(test.messages.shown.empty()) << "a failed start is not reported";
}

}  // namespace
}  // namespace korvel::ui
