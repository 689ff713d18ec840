/*
 * Checks how editorCommandLine turns a pattern with %f, %l and %c into the command line that
 * starts an editor. The pattern is handled word by word: the first word, the program, is left
 * alone, and a later word whose filled-in text holds a blank is quoted as a whole.
 */
#include "ui/output/EditorCommand.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/CaseNames.h"

namespace korvel::ui {
namespace {

struct PlaceholderCase {
    const char* description;
    std::string pattern;
    std::string file;
    // Without a value %c becomes 1; the line number is not part of a case, as the test passes 12
    // throughout.
    std::optional<int> column;
    std::string commandLine;
};

void PrintTo(const PlaceholderCase& sample, std::ostream* out) { *out << sample.description; }

class EditorCommandTest : public ::testing::TestWithParam<PlaceholderCase> {};

TEST_P(EditorCommandTest, PutsInFileLineAndColumn) {
    EXPECT_EQ(editorCommandLine(GetParam().pattern, GetParam().file, 12, GetParam().column), GetParam().commandLine);
}

// In the word %f:%l:%c the quotes go round file, line and column together, giving "C:\My
// Work\Main.as:12:4". Quotation marks inside a file name get a backslash, so the name cannot end
// its argument early. Unknown sequences such as %x and the double blank before --wait must come
// through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Patterns, EditorCommandTest,
    ::testing::Values(
        PlaceholderCase{"file only", R"(C:\Tools\ed.exe %f)", R"(C:\work\Main.as)", 4,
                        R"(C:\Tools\ed.exe C:\work\Main.as)"},
        PlaceholderCase{"file with a blank is quoted", R"(C:\Tools\ed.exe %f)", R"(C:\My Work\Main.as)", 4,
                        R"(C:\Tools\ed.exe "C:\My Work\Main.as")"},
        PlaceholderCase{"quoted file placeholder stays one pair of quotes",
                        R"("C:\Program Files\Ed\ed.exe" -n%l -c%c "%f")", R"(C:\My Work\Main.as)", 4,
                        R"("C:\Program Files\Ed\ed.exe" -n12 -c4 "C:\My Work\Main.as")"},
        PlaceholderCase{"all three in one word", R"(C:\Code\code.exe -g %f:%l:%c)", R"(C:\My Work\Main.as)", 4,
                        R"(C:\Code\code.exe -g "C:\My Work\Main.as:12:4")"},
        PlaceholderCase{"no column gives 1", R"(C:\Tools\ed.exe +%l:%c %f)", R"(C:\work\Main.as)", std::nullopt,
                        R"(C:\Tools\ed.exe +12:1 C:\work\Main.as)"},
        PlaceholderCase{"other percent signs are kept", R"(C:\Tools\ed.exe --zoom=100% %x %f)",
                        R"(C:\work\Main.as)", 4, R"(C:\Tools\ed.exe --zoom=100% %x C:\work\Main.as)"},
        PlaceholderCase{"the program word takes no placeholder", R"("C:\Tools\%f" -n%l %f)", R"(C:\work\Main.as)",
                        4, R"("C:\Tools\%f" -n12 C:\work\Main.as)"},
        PlaceholderCase{"a file with quotation marks and blanks stays one word", R"(C:\Tools\ed.exe %f -x)",
                        R"(C:\a" b "c.as)", 4, R"(C:\Tools\ed.exe "C:\a\" b \"c.as" -x)"},
        PlaceholderCase{"a pattern without placeholders is kept byte for byte", R"(C:\Tools\ed.exe  --wait)",
                        R"(C:\work\Main.as)", 4, R"(C:\Tools\ed.exe  --wait)"}),
    test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::ui
