/*
 * Checks how a line of compiler output is turned into a place an editor can open. Sample lines go
 * through errorLocation, which yields a file, a line number and an optional column, or nothing
 * when the line names no place. A second table looks at the column alone, as an editor wants it,
 * and a third feeds file names to resolvedErrorFile, which joins them to the folder the compiler
 * ran in. The cases share no state, so a new table entry is enough to pin down a new message form.
 */
#include "ui/output/ErrorLocation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/CaseNames.h"

namespace korvel::ui {
namespace {

// There are two levels of "nothing" here: an empty location means the line must not be taken for a
// place at all, while a location with an empty column means file and line were found but no single
// character.
struct MessageCase {
    const char* description;
    std::string line;
    std::optional<ErrorLocation> location;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MessageCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const MessageCase& sample, std::ostream* out) { *out << sample.description; }

class ErrorLocationTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ErrorLocationTest, FindsTheFileLineAndColumnOfACompilerMessage) {
    const auto found = errorLocation(GetParam().line);
    // Stops the test when only one side has a location. After this line both are set or both are
    // empty, which is what makes the dereferences below valid.
    ASSERT_EQ(found.has_value(), GetParam().location.has_value()) << GetParam().line;
    // Both sides are empty here: the line was rightly not recognised and there is nothing to
    // compare.
    if (!found) return;
    EXPECT_EQ(found->file, GetParam().location->file);
    EXPECT_EQ(found->line, GetParam().location->line);
    // Compares two optionals, so an absent column does not pass for column 1.
    EXPECT_EQ(found->column, GetParam().location->column);
}

INSTANTIATE_TEST_SUITE_P(
    MtascMessages, ErrorLocationTest,
    ::testing::Values(
        MessageCase{"Windows path with backslashes",
                    R"(C:\work\src\Main.as:12: characters 4-9 : parse error Unexpected ;)",
                    ErrorLocation{R"(C:\work\src\Main.as)", 12, 5}},
        MessageCase{"Windows path with forward slashes as the compiler prints it",
                    "C:/work/Bad.as:3: characters 10-11 : parse error Unexpected ;",
                    ErrorLocation{"C:/work/Bad.as", 3, 11}},
        MessageCase{"msvc form", "C:/work/Bad.as(3): characters 10-11 : parse error Unexpected ;",
                    ErrorLocation{"C:/work/Bad.as", 3, 11}},
        MessageCase{"msvc form with blanks and parentheses in the path",
                    R"(C:\Program Files (x86)\My Work\Main.as(7): characters 0-3 : type error Unknown variable x)",
                    ErrorLocation{R"(C:\Program Files (x86)\My Work\Main.as)", 7, 1}},
        MessageCase{"path with blanks", R"(C:\My Projects\Game Main.as:5: characters 2-8 : syntax error x)",
                    ErrorLocation{R"(C:\My Projects\Game Main.as)", 5, 3}},
        MessageCase{"relative path", "Main.as:3: characters 4-9 : parse error Unexpected ;",
                    ErrorLocation{"Main.as", 3, 5}},
        MessageCase{"relative path in a package folder", "com/game/Player(21): characters 1-2 : type error y",
                    ErrorLocation{"com/game/Player", 21, 2}},
        MessageCase{"file name with digits in parentheses", "Copy(2).as:8: characters 5-6 : parse error",
                    ErrorLocation{"Copy(2).as", 8, 6}},
        MessageCase{"span over several lines has no column",
                    "Main.as:12: lines 12-15 : type error Missing return", ErrorLocation{"Main.as", 12, std::nullopt}},
        MessageCase{"no characters part", "Main.as:9: type error Unknown class", ErrorLocation{"Main.as", 9, std::nullopt}},
        MessageCase{"line break kept from the output", "Main.as:3: characters 4-9 : parse error\r\n",
                    ErrorLocation{"Main.as", 3, 5}},
        MessageCase{"single character", "Main.as:6: character 3 : parse error Unexpected }",
                    ErrorLocation{"Main.as", 6, 4}},
        MessageCase{"nothing after the line number", "Main.as:40:", ErrorLocation{"Main.as", 40, std::nullopt}},
        MessageCase{"file not found", "File not found : Main.as", std::nullopt},
        MessageCase{"warning without a line", "Warning : unused import flash.display", std::nullopt},
        MessageCase{"class not found with an unknown file",
                    "(unknown) : type error class not found : C:.work.Missing", std::nullopt},
        MessageCase{"no entry point", "Main entry point not found", std::nullopt},
        MessageCase{"unknown option", "mtasc.exe: unknown option '-foo'.", std::nullopt},
        MessageCase{"fatal error with a path",
                    R"(Fatal error: exception Sys_error("C:/nodir/o.swf: No such file or directory"))", std::nullopt},
        MessageCase{"verbose time line", "Time spent : 0.125", std::nullopt},
        MessageCase{"drive letter only, colon form", "C:12: characters 1-2 : parse error", std::nullopt},
        MessageCase{"drive letter only, msvc form", "C:(3): characters 1-2 : parse error", std::nullopt},
        MessageCase{"no path", ":3: characters 1-2 : parse error", std::nullopt},
        MessageCase{"clock time", "12:30:45 compile started", std::nullopt},
        MessageCase{"letters in the line number", "Main.as:3a: parse error", std::nullopt},
        MessageCase{"empty line", "", std::nullopt}),
    test_support::NameFromDescription{});

// The column is a plain int because an editor is given a number in any case, even when the message
// has none.
struct ColumnCase {
    const char* description;
    std::string line;
    int column;  // as the editor command line's %c gives it
};

void PrintTo(const ColumnCase& sample, std::ostream* out) { *out << sample.description; }

class EditorColumnTest : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(EditorColumnTest, CountsTheFirstCharacterFromOneAsEditorsDo) {
    const auto found = errorLocation(GetParam().line);
    // The column is read through the optional below, so a line that was not recognised has to end
    // the test here.
    ASSERT_TRUE(found.has_value()) << GetParam().line;
    // The fallback to 1 is made here and not in errorLocation. An empty column and a column of 1
    // therefore both pass; the message table above is the one that tells them apart.
    EXPECT_EQ(found->column.value_or(1), GetParam().column);
}

// A message that counts from 0 gives its number plus one, so "characters 0-4" becomes 1 and
// "character 7" becomes 8. A span of lines, a missing place and "characters" without a number all
// end at 1 through the fallback.
INSTANTIATE_TEST_SUITE_P(
    Places, EditorColumnTest,
    ::testing::Values(
        // In "\t\tx = x + ;" the ";" is the 11th character.
        ColumnCase{"the compiler's count from 0", "C:/work/Bad.as:3: characters 10-11 : parse error Unexpected ;",
                   11},
        ColumnCase{"the first character of a line", "Main.as:2: characters 0-4 : type error Unknown class", 1},
        ColumnCase{"a single character", "Main.as:6: character 7 : parse error Unexpected }", 8},
        ColumnCase{"a single first character", "Main.as(6): character 0 : parse error", 1},
        ColumnCase{"a warning's place", "Main.as:12: characters 4-9 : Warning unused variable", 5},
        ColumnCase{"a span over lines gives the first column", "Main.as:12: lines 12-15 : type error x", 1},
        ColumnCase{"no place gives the first column", "Main.as:9: type error Unknown class", 1},
        ColumnCase{"a character word without a number", "Main.as:9: characters : parse error", 1}),
    test_support::NameFromDescription{});

struct ResolveCase {
    const char* description;
    std::string file;
    std::string folder;  // where the compiler ran
    // Written with backslashes whichever slashes the input had, except where the input is expected
    // back untouched.
    std::string resolved;
};

void PrintTo(const ResolveCase& sample, std::ostream* out) { *out << sample.description; }

class ResolvedErrorFileTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolvedErrorFileTest, ReadsARelativePathAgainstTheFolderTheCompilerRanIn) {
    // The arguments are both strings and easy to swap: the file comes first, the folder second.
    EXPECT_EQ(resolvedErrorFile(GetParam().file, GetParam().folder), GetParam().resolved);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ResolvedErrorFileTest,
    ::testing::Values(
        ResolveCase{"relative file", "Main.as", R"(C:\My Work\run)", R"(C:\My Work\run\Main.as)"},
        ResolveCase{"relative package path with forward slashes", "com/game/Player.as", R"(C:\work)",
                    R"(C:\work\com\game\Player.as)"},
        ResolveCase{"relative path up a folder", R"(..\lib\Util.as)", R"(C:\work\run)", R"(C:\work\lib\Util.as)"},
        ResolveCase{"relative path up past the drive stays on it", "../../../Util.as", R"(C:\work\run)",
                    R"(C:\Util.as)"},
        ResolveCase{"relative path through this folder", R"(.\src\.\Main.as)", R"(C:\work)",
                    R"(C:\work\src\Main.as)"},
        ResolveCase{"relative file in a drive's top folder", "Main.as", R"(C:\)", R"(C:\Main.as)"},
        ResolveCase{"relative file in a folder given with a closing backslash", "Main.as", R"(C:\work\)",
                    R"(C:\work\Main.as)"},
        ResolveCase{"absolute path with a drive and forward slashes", "C:/work/Bad.as", R"(D:\run)",
                    R"(C:\work\Bad.as)"},
        ResolveCase{"absolute path with a folder up", R"(C:\work\src\..\Bad.as)", R"(D:\run)", R"(C:\work\Bad.as)"},
        ResolveCase{"rooted path on the folder's drive", R"(\classes\Main.as)", R"(D:\run)", R"(D:\classes\Main.as)"},
        ResolveCase{"rooted path with forward slashes", "/classes/Main.as", R"(d:\run)", R"(d:\classes\Main.as)"},
        ResolveCase{"rooted path on the folder's network share", R"(\classes\Main.as)", R"(\\server\share\run)",
                    R"(\\server\share\classes\Main.as)"},
        ResolveCase{"network path kept", R"(\\server\share\Main.as)", R"(C:\run)", R"(\\server\share\Main.as)"},
        ResolveCase{"network path with forward slashes", "//server/share/src/Main.as", R"(C:\run)",
                    R"(\\server\share\src\Main.as)"},
        ResolveCase{"relative file in a network folder", "Main.as", R"(\\server\share\run)",
                    R"(\\server\share\run\Main.as)"},
        ResolveCase{"relative path up past the share stays on it", R"(..\..\Main.as)", R"(\\server\share\run)",
                    R"(\\server\share\Main.as)"},
        ResolveCase{"drive-relative path on the folder's drive", "c:Main.as", R"(C:\work)", R"(C:\work\Main.as)"},
        ResolveCase{"drive-relative path on another drive kept", "D:Main.as", R"(C:\work)", "D:Main.as"},
        ResolveCase{"device path kept", R"(\\.\pipe\x)", R"(C:\work)", R"(\\.\pipe\x)"},
        ResolveCase{"device path with forward slashes", "//./COM1", R"(C:\work)", R"(\\.\COM1)"},
        ResolveCase{"absolute path up to the drive's top folder", R"(C:\work\..)", R"(D:\run)", R"(C:\)"},
        ResolveCase{"no folder keeps a relative path", "Main.as", "", "Main.as"}),
    test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::ui
