// A path field's text quoted as Explorer's "Copy as path" gives it, or with blanks left from a
// paste, checks, compiles and starts as the bare path does, and the field keeps what was typed.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "doubles/TestServices.h"
#include "support/CaseNames.h"

namespace korvel::ui {
namespace {

// Picks the fields that take part. Compile writes to the textSwfSave target, ExistingSwf clicks
// Option1 so that textSwfFind is the target, and OpenOnly opens textNoCompile without compiling.
enum class Mode { Compile, ExistingSwf, OpenOnly };

struct PaddedCase {
    const char* description;
    const char* field;
    const char* before;  // typed before the field's bare path
    const char* after;   // and after it
    Mode mode;
    // Picks the player field that is read: 6 reads textPlayer6. Rows that pad a player field must
    // name the same number here, or the padded text would not be used.
    std::int16_t version;
};

void PrintTo(const PaddedCase& padded, std::ostream* out) { *out << padded.description; }

// Every path field holds a usable bare path, and every option that reads one is on.
class PaddedPathTest : public ::testing::TestWithParam<PaddedCase> {
protected:
    // Runs before each case with paths that are already bare. Some hold blanks, such as C:\Program
    // Files, so the quoting needed for the command line is in play too.
    PaddedPathTest() {
        form["Text1"].setText(R"(C:\Program Files\mtasc\mtasc.exe)");
        form["textAs"].setText(R"(C:\work\Main.as)");
        form["textSwfSave"].setText(R"(C:\my work\movie.swf)");
        form["textSwfFind"].setText(R"(C:\work\old.swf)");
        form["textNoCompile"].setText(R"(C:\work\other.swf)");
        for (const char* version : {"6", "7", "8"}) {
            form[std::string("textPlayer") + version].setText(std::string(R"(C:\fp)") + version + R"(\SAFlashPlayer.exe)");
        }
        form["textPath1"].setText(R"(C:\work\classes\)");
        form["textExclude"].setText(R"(C:\work\exclude.txt)");
        form["CheckPath"].userClick();
        form["checkExclude"].userClick();
        // GetParam() can be used in this constructor because GoogleTest sets the parameter before
        // it makes the fixture.
        if (GetParam().mode == Mode::ExistingSwf) form["Option1"].userClick();
        // True here means open-only, despite the name: act() then goes through openInPlayer()
        // instead of compileAndOpen().
        if (GetParam().mode == Mode::OpenOnly) module1.setCompileMode(true);
    }
    void act() {
        if (GetParam().mode == Mode::OpenOnly) {
            module1.openInPlayer(GetParam().version);
        } else {
            module1.compileAndOpen(GetParam().version);
        }
    }

    doubles::TestProgram test;
    Window& form = test.form1;
    Module1& module1 = test.program.module1;
};

// Acts twice in one program, first with the bare path and then with the padded one, and expects
// the second round to record the same command lines as the first. What the bare path gives is thus
// measured and not written into the table.
TEST_P(PaddedPathTest, ActsAsTheBarePathAndTheFieldKeepsTheTypedText) {
    const PaddedCase& padded = GetParam();
    act();
    ASSERT_TRUE(test.messages.shown.empty()) << test.messages.shown[0].text;
    // Copies, because the doubles go on adding to the same lists in the second round.
    const std::vector<std::string> bareRuns = test.compilerRuns;
    const std::vector<std::string> bareStarts = test.launcher.started;
    const std::string bareSource = module1.sourceFile();
    // Makes sure the bare path really started a player; otherwise two rounds that both did nothing
    // would compare as equal.
    ASSERT_EQ(bareStarts.size(), 1u);

    // For the first row this gives the compiler path in double quotes with one blank after it.
    const std::string typed = padded.before + form[padded.field].text() + padded.after;
    form[padded.field].setText(typed);
    act();

    ASSERT_TRUE(test.messages.shown.empty()) << test.messages.shown[0].text;
    // Gives what the second round added: of two entries, the one at index 1. This works because
    // the sizes are checked first to be exactly twice those of the first round.
    const auto secondHalf = [](const std::vector<std::string>& lines) {
        return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(lines.size() / 2), lines.end());
    };
    // Also holds when no compiler ran, as in a mode that just opens: both sides are then 0 and the
    // halves are empty.
    ASSERT_EQ(test.compilerRuns.size(), 2 * bareRuns.size());
    EXPECT_EQ(secondHalf(test.compilerRuns), bareRuns);
    ASSERT_EQ(test.launcher.started.size(), 2u);
    EXPECT_EQ(secondHalf(test.launcher.started), bareStarts);
    EXPECT_EQ(module1.sourceFile(), bareSource) << "error links read the source's folder from it";
    // The padding is ignored on use, and not removed from the field.
    EXPECT_EQ(form[padded.field].text(), typed);
}

// The rows place blanks and tabs outside the quotes, inside them, and without any quotes. Each
// pads one field and leaves the others bare, so a failure points to the field whose text was read
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Fields, PaddedPathTest,
    ::testing::Values(
        PaddedCase{"compiler copied as path with a trailing blank", "Text1", "\"", "\" ", Mode::Compile, 7},
        PaddedCase{"compiler with blanks and a tab around it", "Text1", "  ", "\t", Mode::Compile, 7},
        PaddedCase{"source copied as path", "textAs", "\"", "\"", Mode::Compile, 7},
        PaddedCase{"source with blanks inside its quotes", "textAs", " \" ", " \" ", Mode::Compile, 7},
        PaddedCase{"new SWF target quoted", "textSwfSave", "\"", "\"  ", Mode::Compile, 7},
        PaddedCase{"existing SWF target quoted", "textSwfFind", "\t\"", "\"", Mode::ExistingSwf, 7},
        PaddedCase{"class path quoted", "textPath1", "\"", "\" ", Mode::Compile, 7},
        PaddedCase{"exclude file quoted", "textExclude", " \"", "\"", Mode::Compile, 7},
        PaddedCase{"player 6 quoted", "textPlayer6", "\"", "\"", Mode::Compile, 6},
        PaddedCase{"player 7 with a trailing blank", "textPlayer7", "", " ", Mode::Compile, 7},
        PaddedCase{"player 8 quoted in open-only mode", "textPlayer8", "\"", "\" ", Mode::OpenOnly, 8},
        PaddedCase{"open-only SWF copied as path", "textNoCompile", "\"", "\"", Mode::OpenOnly, 7},
        PaddedCase{"open-only SWF with blanks around", "textNoCompile", "  ", "  ", Mode::OpenOnly, 6}),
    test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::ui
