/*
 * Checks the compiler command line composed from the fields of the options window. The tests fill
 * in controls as a user would, call composeCommandLine and compare the complete text, so the order
 * of options and each blank between them count. Separate cases cover when an option is left out,
 * how paths are quoted, and how a click on checkTrace puts the result into the window.
 */
#include "pipeline/CommandLine.h"

#include <gtest/gtest.h>

#include <functional>

#include "doubles/TestServices.h"
#include "support/CaseNames.h"

namespace korvel::pipeline {
namespace {

using ui::Window;

// The options window at its design-time defaults with the paths of the worked examples.
class CommandLineTest : public ::testing::Test {
protected:
    // Sets just the three paths; whatever else appears in the expected texts, such as the header,
    // comes from the window's defaults.
    CommandLineTest() {
        form["Text1"].setText(R"(C:\mtasc\mtasc.exe)");
        form["textSwfSave"].setText(R"(C:\work\movie.swf)");
        form["textAs"].setText(R"(C:\work\Main.as)");
    }
    // Ticks the boxes and also fills the fields that go with them, since a ticked box with too
    // little text adds no option in some cases.
    void checkAllOptions() {
        for (const char* box : {"CheckMain", "checkPlayer", "checkStrict", "checkFrame", "CheckPath", "checkMx",
                                "checkExclude", "checkVerbose", "checkTrace", "checkPack", "checkGroup",
                                "checkKeep", "checkMsvc"}) {
            form[box].setValue(1);
        }
        form["textPath1"].setText(R"(C:\work\classes)");
        form["textExclude"].setText(R"(C:\work\exclude.txt)");
        form["textTrace"].setText("my.Debug.trace");
        form["textPack"].setText("my/tools");
    }
    // The option button must be chosen as well; the path field by itself does not say which of the
    // two swf fields counts.
    void useExistingSwf(const std::string& path) {
        form["Option1"].userClick();
        form["textSwfFind"].setText(path);
    }

    // Owns the program and the window. It is declared first because the two references below are
    // bound to its members.
    doubles::TestProgram test;
    app::Program& program = test.program;
    Window& form = test.form1;
};

TEST_F(CommandLineTest, WorkedExamples) {
    EXPECT_EQ(composeCommandLine(form),
              R"(C:\mtasc\mtasc.exe -swf "C:\work\movie.swf" -header 550:400:12:FFFFFF "C:\work\Main.as")");

    // Composes a second time from the same window. "-main" brings a trailing blank of its own,
    // which is why two blanks stand before "-version".
    checkAllOptions();
    EXPECT_EQ(composeCommandLine(form),
              R"(C:\mtasc\mtasc.exe -swf "C:\work\movie.swf" -header 550:400:12:FFFFFF -main  -version 7 )"
              R"(-strict -frame 1 -cp "C:\work\classes" -mx -exclude "C:\work\exclude.txt" -v )"
              R"(-trace "my.Debug.trace" -pack "my/tools" -group -keep -msvc "C:\work\Main.as")");
}

TEST_F(CommandLineTest, ExistingSwfHasNoHeaderWhateverTheHeaderFieldsHold) {
    // A value that would be easy to spot in the result if the header were still written.
    form["breite"].setText("999");
    useExistingSwf(R"(C:\work\old.swf)");
    EXPECT_EQ(composeCommandLine(form), R"(C:\mtasc\mtasc.exe -swf "C:\work\old.swf" "C:\work\Main.as")");
}

// Holds the changes to the window as a function, so that each case starts from a fresh fixture.
struct FragmentCase {
    const char* description;
    std::function<void(Window&)> setUp;
    const char* expectedOptions;  // what stands between the header and the source
};

void PrintTo(const FragmentCase& fragment, std::ostream* out) { *out << fragment.description; }

class CommandLineFragmentTest : public CommandLineTest, public ::testing::WithParamInterface<FragmentCase> {};

TEST_P(CommandLineFragmentTest, ComposesTheOptions) {
    GetParam().setUp(form);
    // The expected options bring their own leading blank. With an empty text the header is
    // followed directly by the blank and the quoted source.
    EXPECT_EQ(composeCommandLine(form), std::string(R"(C:\mtasc\mtasc.exe -swf "C:\work\movie.swf" )") +
                                            "-header 550:400:12:FFFFFF" + GetParam().expectedOptions +
                                            R"( "C:\work\Main.as")");
}

void check(Window& form, const char* box) { form[box].setValue(1); }

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, CommandLineFragmentTest,
    ::testing::Values(
        FragmentCase{"main keeps its trailing blank", [](Window& f) { check(f, "CheckMain"); }, " -main "},
        FragmentCase{"placeholder skipped, empty class path passed",
                     [](Window& f) {
                         check(f, "CheckPath");
                         f["textPath2"].setText("");
                         // The untouched textPath1 adds nothing, the cleared second field still
                         // adds an empty -cp "", and this text is passed like any other path.
                         f["textPath3"].setText("(LEER)");
                     },
                     R"x( -cp "" -cp "(LEER)")x"},
        FragmentCase{"class paths ignored while unchecked", [](Window& f) { f["textPath1"].setText("x"); }, ""},
        FragmentCase{"exclude of one blank passed",
                     [](Window& f) {
                         check(f, "checkExclude");
                         // One blank is enough to count as filled in; the next case shows that an
                         // empty field drops the option.
                         f["textExclude"].setText(" ");
                     },
                     R"( -exclude " ")"},
        FragmentCase{"empty exclude skipped", [](Window& f) { check(f, "checkExclude"); }, ""},
        FragmentCase{"trace of 3 characters skipped",
                     [](Window& f) {
                         check(f, "checkTrace");
                         // Three characters are too few; the four of "a/bc" in the pack case below
                         // are passed.
                         f["textTrace"].setText("abc");
                     },
                     ""},
        FragmentCase{"trace of 3 non-ASCII characters skipped",
                     [](Window& f) {
                         check(f, "checkTrace");
                         // The length is counted in characters, not bytes: these three take six
                         // bytes in UTF-8 and are still too short.
                         f["textTrace"].setText("äöü");
                     },
                     ""},
        FragmentCase{"pack of 4 characters passed",
                     [](Window& f) {
                         check(f, "checkPack");
                         f["textPack"].setText("a/bc");
                     },
                     R"( -pack "a/bc")"},
        FragmentCase{"version from the chosen item",
                     [](Window& f) {
                         check(f, "checkPlayer");
                         // The first item stands for version 6, while the untouched list gives the
                         // 7 seen in the worked examples.
                         f["Combo1"].setListIndex(0);
                     },
                     " -version 6"},
        FragmentCase{"a class path ending in a backslash has it doubled before the closing quote",
                     [](Window& f) {
                         check(f, "CheckPath");
                         f["textPath1"].setText(R"(C:\work\classes\)");
                         // Ends in two backslashes, which become four. Windows programs commonly
                         // read a backslash before a quotation mark as escaping it, so the closing
                         // run is doubled to keep the quote a quote.
                         f["textPath2"].setText(R"(\\server\share\\)");
                     },
                     R"x( -cp "C:\work\classes\\" -cp "\\server\share\\\\")x"},
        FragmentCase{"backslashes inside a path stay single",
                     [](Window& f) {
                         check(f, "checkExclude");
                         // No backslash here touches the closing quotation mark, so even the
                         // double one in the middle stays as typed.
                         f["textExclude"].setText(R"(C:\a\\b\list.txt)");
                     },
                     R"x( -exclude "C:\a\\b\list.txt")x"},
        FragmentCase{"quotation marks inside fields pass unchanged",
                     [](Window& f) {
                         check(f, "checkTrace");
                         f["textTrace"].setText(R"(a"b"c)");
                     },
                     R"( -trace "a"b"c")"}),
    test_support::NameFromDescription{});

TEST_F(CommandLineTest, QuotedAndBlankPaddedPathsComposeAsThePathsTheyEnclose) {
    form["Text1"].setText(R"("C:\Program Files\mtasc\mtasc.exe" )");
    form["textSwfSave"].setText("\t C:\\work\\movie.swf");
    // Blanks go on both sides of the quotation marks, inside as well as outside, before the path
    // is quoted again.
    form["textAs"].setText(R"(" C:\work\Main.as ")");
    EXPECT_EQ(composeCommandLine(form), R"("C:\Program Files\mtasc\mtasc.exe" -swf "C:\work\movie.swf" )"
                                        R"(-header 550:400:12:FFFFFF "C:\work\Main.as")");
    useExistingSwf(R"("C:\work\old.swf"  )");
    EXPECT_EQ(composeCommandLine(form),
              R"("C:\Program Files\mtasc\mtasc.exe" -swf "C:\work\old.swf" "C:\work\Main.as")");
}

// With no compiler path the first word is empty, but the blank that separates it from -swf
// remains.
TEST_F(CommandLineTest, EmptyCompilerPathGivesALeadingBlank) {
    form["Text1"].setText("");
    EXPECT_EQ(composeCommandLine(form).substr(0, 7), " -swf \"");
}

TEST(CommandLineWord, QuotesAPathWithABlankOnly) {
    EXPECT_EQ(commandLineWord(R"(C:\mtasc\mtasc.exe)"), R"(C:\mtasc\mtasc.exe)");
    EXPECT_EQ(commandLineWord(R"(C:\Program Files\mtasc\mtasc.exe)"), R"("C:\Program Files\mtasc\mtasc.exe")");
    // Marks that are already there are not put around the path a second time.
    EXPECT_EQ(commandLineWord(R"("C:\Program Files\mtasc.exe")"), R"("C:\Program Files\mtasc.exe")");
    EXPECT_EQ(commandLineWord(""), "");
    EXPECT_EQ(commandLineWord(R"(C:\My Clips\)"), R"("C:\My Clips\\")") << "a closing backslash doubled";
}

TEST_F(CommandLineTest, CheckingTraceComposesIntoTextKOnce) {
    form["textTrace"].setText("my.Debug.trace");
    // The click both enables the text field and composes, without a separate call to
    // composeCommandLine.
    form["checkTrace"].userClick();
    EXPECT_TRUE(form["textTrace"].enabled());
    const std::string expected = R"(C:\mtasc\mtasc.exe -swf "C:\work\movie.swf" -header 550:400:12:FFFFFF )"
                                 R"(-trace "my.Debug.trace" "C:\work\Main.as")";
    EXPECT_EQ(program.module1.commandLine, expected);
    EXPECT_EQ(form["textK"].text(), expected);

    // Changed so that composing again would give a different text; the old one still standing
    // below shows that unchecking left it alone.
    form["textAs"].setText("other.as");
    form["checkTrace"].userClick();  // unchecking composes nothing
    EXPECT_FALSE(form["textTrace"].enabled());
    EXPECT_EQ(form["textK"].text(), expected);
}

}  // namespace
}  // namespace korvel::pipeline
