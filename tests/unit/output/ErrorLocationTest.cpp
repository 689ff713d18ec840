#include "ui/output/ErrorLocation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/CaseNames.h"

namespace korvel::ui {
namespace {

struct MessageCase {
    const char* description;
    std::string line;
    std::optional<ErrorLocation> location;
};

void PrintTo(const MessageCase& sample, std::ostream* out) { *out << sample.description; }

class ErrorLocationTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ErrorLocationTest, FindsTheFileLineAndColumnOfACompilerMessage) {
    const auto found = errorLocation(GetParam().line);
    ASSERT_EQ(found.has_value(), GetParam().location.has_value()) << GetParam().line;
    if (!found) return;
    EXPECT_EQ(found->file, GetParam().location->file);
    EXPECT_EQ(found->line, GetParam().location->line);
    EXPECT_EQ(found->column, GetParam().location->column);
}

INSTANTIATE_TEST_SUITE_P(
    MtascMessages, ErrorLocationTest,
    ::testing::Values(
        MessageCase{"Windows path with backslashes",
                    R"(C:\work\src\Main.as:12: characters 4-9 : parse error Unexpected ;)",
                    ErrorLocation{R"(C:\work\src\Main.as)", 12, 4}},
        MessageCase{"Windows path with forward slashes as the compiler prints it",
                    "C:/work/Bad.as:3: characters 10-11 : parse error Unexpected ;",
                    ErrorLocation{"C:/work/Bad.as", 3, 10}},
        MessageCase{"msvc form", "C:/work/Bad.as(3): characters 10-11 : parse error Unexpected ;",
                    ErrorLocation{"C:/work/Bad.as", 3, 10}},
        MessageCase{"msvc form with blanks and parentheses in the path",
                    R"(C:\Program Files (x86)\My Work\Main.as(7): characters 0-3 : type error Unknown variable x)",
                    ErrorLocation{R"(C:\Program Files (x86)\My Work\Main.as)", 7, 0}},
        MessageCase{"path with blanks", R"(C:\My Projects\Game Main.as:5: characters 2-8 : syntax error x)",
                    ErrorLocation{R"(C:\My Projects\Game Main.as)", 5, 2}},
        MessageCase{"relative path", "Main.as:3: characters 4-9 : parse error Unexpected ;",
                    ErrorLocation{"Main.as", 3, 4}},
        MessageCase{"relative path in a package folder", "com/game/Player(21): characters 1-2 : type error y",
                    ErrorLocation{"com/game/Player", 21, 1}},
        MessageCase{"file name with digits in parentheses", "Copy(2).as:8: characters 5-6 : parse error",
                    ErrorLocation{"Copy(2).as", 8, 5}},
        MessageCase{"span over several lines has no column",
                    "Main.as:12: lines 12-15 : type error Missing return", ErrorLocation{"Main.as", 12, std::nullopt}},
        MessageCase{"no characters part", "Main.as:9: type error Unknown class", ErrorLocation{"Main.as", 9, std::nullopt}},
        MessageCase{"line break kept from the output", "Main.as:3: characters 4-9 : parse error\r\n",
                    ErrorLocation{"Main.as", 3, 4}},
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

struct ResolveCase {
    const char* description;
    std::string file;
    std::string sourceFile;
    std::string resolved;
};

void PrintTo(const ResolveCase& sample, std::ostream* out) { *out << sample.description; }

class ResolvedErrorFileTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolvedErrorFileTest, ReadsARelativePathAgainstTheSourceFolder) {
    EXPECT_EQ(resolvedErrorFile(GetParam().file, GetParam().sourceFile), GetParam().resolved);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ResolvedErrorFileTest,
    ::testing::Values(
        ResolveCase{"absolute path kept with backslashes", "C:/work/Bad.as", R"(D:\src\Main.as)", R"(C:\work\Bad.as)"},
        ResolveCase{"relative path in the source folder", "Main.as", R"(C:\My Work\src\Main.as)",
                    R"(C:\My Work\src\Main.as)"},
        ResolveCase{"relative package path", "com/game/Player.as", "C:/work/Main.as", R"(C:\work\com\game\Player.as)"},
        ResolveCase{"network path kept", R"(\\server\share\Main.as)", R"(C:\src\Main.as)", R"(\\server\share\Main.as)"},
        ResolveCase{"source without a folder", "Main.as", "Main.as", "Main.as"},
        ResolveCase{"no source file", "Main.as", "", "Main.as"}),
    test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::ui
