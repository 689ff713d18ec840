/*
 * Checks how trimmedPath turns the raw text of a field into a path. Blanks and tabs at both ends
 * go first, then one enclosing pair of quotes, then the blanks just inside it. What is left is not
 * judged: an empty result is allowed, and unpaired quotes stay.
 */
#include "pipeline/FieldPath.h"

#include <gtest/gtest.h>

#include "support/CaseNames.h"

namespace korvel::pipeline {
namespace {

struct TrimCase {
    const char* description;
    const char* text;
    // An empty string here means that the field names no path.
    const char* path;
};

void PrintTo(const TrimCase& trim, std::ostream* out) { *out << trim.description; }

class TrimmedPathTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimmedPathTest, NamesThePathTheFieldHolds) { EXPECT_EQ(trimmedPath(GetParam().text), GetParam().path); }

// The order of the steps shows in "  \"C:\\tools\\mtasc.exe\" ": the quotes are first and last
// only once the outer blanks are gone. A lone quote is first and last character at once, so a pair
// needs at least two characters. Doubled quotes lose just the outer pair. Cases with tabs use
// ordinary literals, because a raw literal would hold a backslash and a t.
INSTANTIATE_TEST_SUITE_P(
    Texts, TrimmedPathTest,
    ::testing::Values(
        TrimCase{"a plain path stays", R"(C:\work\Main.as)", R"(C:\work\Main.as)"},
        TrimCase{"Copy as path quotes go", R"("C:\tools\mtasc.exe")", R"(C:\tools\mtasc.exe)"},
        TrimCase{"trailing blanks go", "C:\\work\\Main.as  ", R"(C:\work\Main.as)"},
        TrimCase{"tabs and blanks at both ends go", "\t C:\\work\\Main.as\t ", R"(C:\work\Main.as)"},
        TrimCase{"blanks around the quotes go before the quotes", "  \"C:\\tools\\mtasc.exe\" ",
                 R"(C:\tools\mtasc.exe)"},
        TrimCase{"blanks just inside the quotes go too", R"(" C:\a.as ")", R"(C:\a.as)"},
        TrimCase{"blanks inside the path stay", R"(  "C:\Program Files\my work\a.as")",
                 R"(C:\Program Files\my work\a.as)"},
        TrimCase{"only one pair of quotes goes", R"(""C:\a.as"")", R"("C:\a.as")"},
        TrimCase{"a quote at the start only stays", R"( "C:\a.as )", R"("C:\a.as)"},
        TrimCase{"a quote at the end only stays", R"(C:\a.as")", R"(C:\a.as")"},
        TrimCase{"quotes inside the path stay", R"(C:\a "b" c.as)", R"(C:\a "b" c.as)"},
        TrimCase{"a lone quote stays", R"( " )", R"(")"},
        TrimCase{"a backslash before the closing quote stays", R"("C:\work\classes\")", R"(C:\work\classes\)"},
        TrimCase{"an empty field names nothing", "", ""},
        TrimCase{"blanks and tabs only name nothing", " \t ", ""},
        TrimCase{"an empty pair of quotes names nothing", R"("")", ""},
        TrimCase{"quoted blanks name nothing", R"( "  " )", ""}),
    test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::pipeline
